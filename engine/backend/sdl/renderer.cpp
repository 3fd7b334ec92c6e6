/*
 * Draws a frame of the world and its UI on an SDL renderer, and a card over a stopped game. A
 * frame measures the output, gathers the active components into two sorted lists, draws the world
 * through the main camera, then the UI. Shapes gather in a batch while text is copied as textures
 * straight away, so the batch is flushed before text to keep the order. The point and mesh buffers
 * are scratch space that the fill methods share and clear on entry. Presenting the frame is left
 * to the caller.
 */
#include "engine/backend/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_effect.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/touch_button.h"

namespace engine {

namespace {
// Keys for text that belongs to no component. They sit at the very top of the range, which keyOf
// reaches only with an index of 0xFFFFFFFF.
constexpr uint64_t kCardTitleKey = ~0ull;
constexpr uint64_t kCardHintKey = ~0ull - 1;
}  // namespace

// The index fills the high half and the generation the low: index 5, generation 2 gives
// 0x0000000500000002.
uint64_t keyOf(const Component& c) {
    Handle h = c.handle();
    return (static_cast<uint64_t>(h.index) << 32) | h.generation;
}

Renderer::Renderer(SDL_Renderer& renderer, SpriteLibrary& sprites, TextCache& text)
    : sdl_(renderer), sprites_(sprites), text_(text), batch_(renderer) {
    worldItems_.reserve(2048);
    uiItems_.reserve(512);
    points_.reserve(128);
    mesh_.reserve(1024);
    SDL_SetRenderDrawBlendMode(&sdl_, SDL_BLENDMODE_BLEND);
    // Unit shapes, built once around the origin in white: a map gives them size and place, and a
    // tint multiplied with white is the tint itself. The radius of 0.5 makes the circles 1 across,
    // like the rectangle.
    rectOutline(points_, {}, {1, 1});
    fillConvex(unitRect_, points_, Color::white());
    points_.clear();
    circleOutline(points_, {}, 0.5f, 28);
    fillConvex(unitCircle_, points_, Color::white());
    points_.clear();
    circleOutline(points_, {}, 0.5f, 10);
    fillConvex(unitDot_, points_, Color::white());
    points_.clear();
}

Renderer::~Renderer() {
    // The texture belongs to the SDL renderer, which must still exist at this point.
    if (gradient_) SDL_DestroyTexture(gradient_);
}

Vec2 Renderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(&sdl_, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

void Renderer::collect(const World& world) {
    worldItems_.clear();
    uiItems_.clear();
    auto add = [](std::vector<Item>& items, const auto& shown, int kind) {
        for (auto* c : shown)
            if (c->isActiveAndEnabled()) items.push_back({c->sortingOrder, c->serial(), c, kind});
    };
    add(worldItems_, world.shown<SpriteRenderer>(), Sprite_);
    add(worldItems_, world.shown<LineRenderer>(), Line_);
    // Not done through add, because an effect that is active but not playing is left out as well.
    for (ParticleEffect* p : world.shown<ParticleEffect>())
        if (p->isActiveAndEnabled() && p->isPlaying())
            worldItems_.push_back({p->sortingOrder, p->serial(), p, Particles_});
    // One label type serves both lists; its world flag picks the list and the kind.
    for (TextLabel* t : world.shown<TextLabel>())
        if (t->isActiveAndEnabled())
            (t->world ? worldItems_ : uiItems_)
                .push_back({t->sortingOrder, t->serial(), t, t->world ? WorldText_ : Text_});
    add(uiItems_, world.shown<Image>(), Image_);
    add(uiItems_, world.shown<Slider>(), Slider_);
    add(uiItems_, world.shown<Panel>(), Panel_);
    add(uiItems_, world.shown<Button>(), Button_);
    add(uiItems_, world.shown<Joystick>(), Joystick_);
    add(uiItems_, world.shown<TouchButton>(), TouchButton_);
    // Kinds mix freely within a list, as only order and serial count: orders 5, 1, 1 with serials
    // 1, 3, 2 come out as serials 2, 3, 1.
    auto byOrder = [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    };
    // std::sort works in place (stable_sort would take a buffer every frame); the
    // sequence number keeps equal orders in creation order.
    std::sort(worldItems_.begin(), worldItems_.end(), byOrder);
    std::sort(uiItems_.begin(), uiItems_.end(), byOrder);
}

void Renderer::draw(const World& world, const ControlsView& controls) {
    // Measured anew each frame, since the output can change size; toPixels relies on both values,
    // so they are set before any drawing.
    screen_ = outputSize();
    canvas_ = canvasMapping(screen_);
    setCanvasScreen(screen_);
    SDL_RenderSetClipRect(&sdl_, nullptr);
    SDL_SetRenderDrawColor(&sdl_, 0, 0, 0, 255);
    SDL_RenderClear(&sdl_);
    collect(world);
    // Without a main camera the world is skipped, but the UI is still drawn.
    if (const Camera* camera = Camera::main(world)) drawWorld(world, *camera);
    // A full-screen panel has the controls: the on-screen ones hide, and its focus shows.
    const Panel* panel = fullScreenPanel(world);
    focused_ = panel ? panel->focusedButton() : nullptr;
    ControlsView shown = controls;
    shown.hidden = shown.hidden || panel;
    drawUi(shown);
    batch_.flush();
    text_.endFrame();
}

// Canvas y counts up from the bottom, SDL's down from the top, so the top edge is the screen
// height less the rectangle's y and its height. At scale 1 with no offset on a screen 720 high, y
// 100 and h 50 give 720 - 100 - 50 = 570.
SDL_FRect Renderer::toPixels(Rect r) const {
    Vec2 lo = canvas_.toScreen({r.x, r.y});
    float w = r.w * canvas_.scale, h = r.h * canvas_.scale;
    return {lo.x, screen_.y - lo.y - h, w, h};
}

Vec2 Renderer::toPixels(Vec2 p) const {
    Vec2 s = canvas_.toScreen(p);
    return {s.x, screen_.y - s.y};
}

void Renderer::fillRoundRect(SDL_FRect r, float radius, Color color) {
    points_.clear();
    mesh_.clear();
    roundRectOutline(points_, {r.x + r.w / 2, r.y + r.h / 2}, {r.w, r.h}, radius);
    fillConvex(mesh_, points_, color);
    batch_.add(mesh_, {}, Color::white());
}

void Renderer::fillCircle(Vec2 centre, float radius, Color color, int segments) {
    points_.clear();
    mesh_.clear();
    circleOutline(points_, centre, radius, segments);
    fillConvex(mesh_, points_, color);
    batch_.add(mesh_, {}, Color::white());
}

void Renderer::drawText(uint64_t key, const std::string& text, float pixels, Color color,
                        SDL_FRect box, int align, Color outline) {
    // Written as !(pixels >= 1) so that a NaN size is refused too.
    if (text.empty() || color.a <= 0 || !(pixels >= 1) || pixels > 4096) return;
    const TextTexture& t = text_.get(key, text, static_cast<int>(std::lround(pixels)));
    if (!t.texture) return;
    // Makes up for any difference between the size wanted and the size the texture was made at:
    // 27.6 from a texture made at 28 is a scale of about 0.986.
    float scale = pixels / static_cast<float>(t.pixels);
    batch_.flush();
    float w = static_cast<float>(t.width) * scale, h = static_cast<float>(t.height) * scale;
    // 0 aligns left, 2 right and anything else centres: text 50 wide in a box at x 100, 200 wide,
    // starts at 100, 250 or 175.
    float x = align == 0 ? box.x : align == 2 ? box.x + box.w - w : box.x + (box.w - w) / 2;
    SDL_FRect dst{x, box.y + (box.h - h) / 2, w, h};
    auto copy = [&](Color tint, float dx, float dy) {
        SDL_Color c = toSdl(tint);
        // Colour and alpha mods stay on the texture after a copy, so each copy sets its own.
        SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t.texture, c.a);
        SDL_FRect at{dst.x + dx, dst.y + dy, dst.w, dst.h};
        SDL_RenderCopyF(&sdl_, t.texture, nullptr, &at);
    };
    // The rim: the same letters in the outline colour, shifted around the eight
    // compass points, under the text. It fades with the text.
    if (outline.a > 0) {
        // At 28 pixels d is 1.96, so the straight copies shift by 2 and the diagonal ones (1.39
        // each way) by 1. Small text still gets a rim of 1 pixel.
        const float d = std::max(1.0f, pixels * 0.07f);
        const Color rim{outline.r, outline.g, outline.b, outline.a * color.a};
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 0.785398163f;  // an eighth of a turn
            copy(rim, std::round(d * std::cos(angle)), std::round(d * std::sin(angle)));
        }
    }
    copy(color, 0, 0);
}

void Renderer::drawCard(std::string_view title, std::string_view hint) {
    screen_ = outputSize();
    canvas_ = canvasMapping(screen_);
    SDL_RenderSetClipRect(&sdl_, nullptr);
    // Shapes still waiting go out first, so that the shade covers them instead of lying under
    // them.
    batch_.flush();
    SDL_SetRenderDrawColor(&sdl_, 0, 0, 0, 150);
    SDL_RenderFillRect(&sdl_, nullptr);
    SDL_FRect card = toPixels(Rect{340, 220, 600, 280});
    fillRoundRect(card, 24 * canvas_.scale, Color{0.12f, 0.13f, 0.2f, 0.95f});
    // The two lines are few and short: a std::string each per card frame is cheap and
    // happens only while the game is stopped.
    SDL_FRect top{card.x, card.y + card.h * 0.15f, card.w, card.h * 0.4f};
    // On a card 280 pixels high the title's band runs from 42 to 154 and the hint's from 168 to
    // 238, so they do not overlap.
    SDL_FRect bottom{card.x, card.y + card.h * 0.6f, card.w, card.h * 0.25f};
    drawText(kCardTitleKey, std::string(title), 64 * canvas_.scale, Color::white(), top, 1);
    drawText(kCardHintKey, std::string(hint), 28 * canvas_.scale, Color{0.8f, 0.85f, 1, 1}, bottom,
             1);
    // Needed when both texts are empty: drawText then returns before its own flush, and the card
    // would stay in the batch.
    batch_.flush();
}

}  // namespace engine
