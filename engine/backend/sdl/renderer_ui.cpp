// The screen UI pass: widgets on the 1280x720 canvas, scaled to the screen.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/backend/sdl/renderer.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/touch_button.h"

namespace engine {

namespace {
constexpr double kPressFlash = 0.15;  // seconds a pressed button shows lighter

// The alpha factor is not clamped here and may exceed 1: the callers below use 1.4 and 2.2 to make
// a translucent control more solid, so an alpha of 0.5 becomes 0.7 with 1.4.
Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }
// Moves each channel the fraction t of its way to white and keeps alpha: 0.2 with t = 0.35 becomes
// 0.2 + 0.8 * 0.35 = 0.48.
Color lighter(Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}
}  // namespace

// Widgets are painted in list order, so later ones cover earlier ones. Most shapes only collect in
// the batch, and the final flush sends what is still waiting.
void Renderer::drawUi(const ControlsView& controls) {
    for (const Item& item : uiItems_) drawWidget(item, controls);
    batch_.flush();
}

// The casts below are unchecked: item.kind must match the component's real type. Sizes written as
// a number times s are canvas units, so they grow with the screen as the widget's rectangle does.
void Renderer::drawWidget(const Item& item, const ControlsView& controls) {
    const auto& w = static_cast<const Widget&>(*item.component);
    if (controls.hidden && isPartOfControl(w.gameObject())) return;
    Rect canvasRect = w.canvasRect();
    SDL_FRect r = toPixels(canvasRect);
    float s = canvas_.scale;
    switch (item.kind) {
        case Text_: {
            auto& label = static_cast<const TextLabel&>(w);
            // The font size passes through two scales: 20 units on an object scaled by 2, with a
            // canvas scale of 1.5, is drawn at 60 pixels. The absolute value keeps a mirrored
            // object from giving a negative size.
            float scale = std::abs(w.transform().lossyScale().y);
            drawText(keyOf(label), label.text, label.fontSize * s * scale, label.color, r,
                     static_cast<int>(label.alignment), label.outline);
            return;
        }
        case Panel_: {
            auto& p = static_cast<const Panel&>(w);
            // A panel that covers the whole canvas gets square corners, as rounded ones would let
            // the scene show through at the screen's corners.
            bool fullScreen = canvasRect.w >= kCanvasSize.x && canvasRect.h >= kCanvasSize.y;
            fillRoundRect(r, fullScreen ? 0 : 18 * s, p.color);
            return;
        }
        case Image_: {
            auto& img = static_cast<const Image&>(w);
            float fill = img.fillAmount();
            if (fill <= 0 || img.color.a <= 0) return;
            const Sprite* sprite = img.sprite.empty() ? nullptr : sprites_.find(img.sprite);
            if (img.fillMethod == FillMethod::Radial && fill < 1 && !sprite) {
                // A pie from the top, clockwise.
                Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
                // The number of slices follows the filled part: a quarter gives 8 slices and 9 rim
                // points. At least two keep a sliver valid and the division below away from zero.
                int steps = std::max(2, static_cast<int>(fill * 32));
                points_.clear();
                mesh_.clear();
                for (int i = 0; i <= steps; ++i) {
                    // Pixel y grows downwards, so -pi/2 is the top and a growing angle runs
                    // clockwise. A fill of 0.25 ends at angle 0, the right-hand side. Width and
                    // height are used separately, so a rectangle that is not square gives an
                    // elliptical pie.
                    float a = -std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> *
                                                                   fill * static_cast<float>(i) /
                                                                   static_cast<float>(steps);
                    points_.push_back({c.x + r.w / 2 * std::cos(a), c.y + r.h / 2 * std::sin(a)});
                }
                // The last rim point is not joined to the first, which leaves the unfilled part
                // open.
                for (size_t i = 0; i + 1 < points_.size(); ++i) {
                    mesh_.push_back({c, img.color});
                    mesh_.push_back({points_[i], img.color});
                    mesh_.push_back({points_[i + 1], img.color});
                }
                batch_.add(mesh_, {}, Color::white());
                return;
            }
            bool clipped = fill < 1;
            if (clipped) {
                // The clip applies to whatever reaches SDL while it is set, so widgets still
                // waiting in the batch must go out first or they would be cut too.
                batch_.flush();
                SDL_Rect clip;
                if (img.fillMethod == FillMethod::Vertical) {
                    // A vertical fill rises from the bottom: with r.y = 100, r.h = 50 and a fill
                    // of 0.4, h is 20 and the clip starts at 130. The image keeps its full size
                    // and is uncovered, not squeezed.
                    float h = r.h * fill;
                    clip = {static_cast<int>(r.x), static_cast<int>(std::lround(r.y + r.h - h)),
                            static_cast<int>(std::ceil(r.w)), static_cast<int>(std::lround(h))};
                } else {
                    clip = {static_cast<int>(r.x), static_cast<int>(r.y),
                            static_cast<int>(std::lround(r.w * fill)),
                            static_cast<int>(std::ceil(r.h))};
                }
                SDL_RenderSetClipRect(&sdl_, &clip);
            }
            if (sprite) {
                // The sprite is stretched to the widget's rectangle without keeping its
                // proportions. A zero size falls back to a scale of 1 instead of dividing by zero,
                // and the negative y scale turns the y-up mesh over for y-down pixels.
                float sx = sprite->size.x != 0 ? r.w / sprite->size.x : 1;
                float sy = sprite->size.y != 0 ? r.h / sprite->size.y : 1;
                batch_.add(sprite->mesh, Affine{sx, 0, 0, -sy, r.x + r.w / 2, r.y + r.h / 2},
                           img.color);
            } else {
                fillRoundRect(r, std::min(r.h, r.w) * 0.2f, img.color);
            }
            if (clipped) {
                // The image itself may still be in the batch, so it is sent before the clip is
                // lifted; otherwise it would appear unclipped.
                batch_.flush();
                SDL_RenderSetClipRect(&sdl_, nullptr);
            }
            return;
        }
        case Slider_: {
            auto& sl = static_cast<const Slider&>(w);
            float radius = std::min(r.h, r.w) * 0.5f;
            fillRoundRect(r, radius, sl.backgroundColor);
            float f = sl.normalizedValue();
            if (f > 0) {
                // The filled part is never narrower than its two round ends: on a 200 by 20 bar a
                // value of 0.05 would give 10 pixels and is widened to 20.
                SDL_FRect part{r.x, r.y, std::max(r.w * f, std::min(r.w, 2 * radius)), r.h};
                fillRoundRect(part, radius, sl.color);
            }
            return;
        }
        case Button_: {
            auto& b = static_cast<const Button&>(w);
            bool control = controlButton(b.gameObject()) != nullptr;
            Color c = b.interactable ? b.color : faded(b.color, 0.45f);
            // A press shows for a moment: a tap on a button is over before it is seen.
            if (b.world().time().unscaledTime - b.lastPressTime() < kPressFlash)
                c = lighter(c, 0.35f);
            if (control) {
                float radius = std::min(r.w, r.h) / 2;
                Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
                // The larger dark disc goes first, so only its outer 3 units show, as a rim. Its
                // alpha follows the button's, so a disabled button fades as a whole.
                fillCircle(centre, radius + 3 * s, Color{0.1f, 0.1f, 0.15f, c.a * 0.6f});
                fillCircle(centre, radius, c);
            } else {
                if (&b == focused_) {
                    // The focus: a bright ring around the button.
                    float ring = 6 * s;
                    SDL_FRect outer{r.x - ring, r.y - ring, r.w + 2 * ring, r.h + 2 * ring};
                    // Drawn before the button, which covers all but the margin. The corner radius
                    // grows by the ring's width, so both curves share a centre and the ring stays
                    // equally wide around the corners.
                    fillRoundRect(outer, 16 * s + ring, Color{1, 0.85f, 0.2f, c.a});
                }
                SDL_FRect shadow{r.x, r.y + 4 * s, r.w, r.h};
                fillRoundRect(shadow, 16 * s, Color{0, 0, 0, c.a * 0.35f});
                fillRoundRect(r, 16 * s, c);
            }
            return;
        }
        case TouchButton_: {
            auto& tb = static_cast<const TouchButton&>(w);
            bool held = tb.world().input().held(tb.buttonName);
            Color c = held ? lighter(faded(tb.color, 1.4f), 0.3f) : tb.color;
            float radius = std::min(r.w, r.h) / 2;
            Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
            fillCircle(centre, radius + 3 * s, Color{0.1f, 0.1f, 0.15f, c.a * 0.6f});
            fillCircle(centre, radius, c);
            return;
        }
        case Joystick_: {
            auto& j = static_cast<const Joystick&>(w);
            float radius = std::min(r.w, r.h) / 2;
            // While the stick is held, the base moves to where the touch landed; at rest it sits
            // in the middle of its own rectangle. The radius comes from the rectangle in both
            // cases.
            Vec2 centre = controls.stickActive ? toPixels(controls.stickCentre)
                                               : Vec2{r.x + r.w / 2, r.y + r.h / 2};
            fillCircle(centre, radius, j.color, 36);
            fillCircle(centre, radius * 0.8f, faded(j.color, 0.5f), 36);
            const Input& in = j.world().input();
            // Vertical input is positive upwards while pixels run downwards, hence the minus. With
            // a radius of 100, an input of 1 moves the knob 60 pixels, and its own radius of 42
            // brings its edge to 102, just over the rim.
            Vec2 knob{centre.x + in.horizontal() * radius * 0.6f,
                      centre.y - in.vertical() * radius * 0.6f};
            fillCircle(knob, radius * 0.42f, lighter(faded(j.color, 2.2f), 0.4f), 28);
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
