// The world pass: the camera's viewport, its background and everything drawn in
// world units.
#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/particles.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_effect.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/text_label.h"

namespace engine {

namespace {
// Alpha is set to 1 whatever the inputs hold, so the background gradient is opaque even if the
// camera's colour is not.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The object's local drawing space (world units, before its scale) in world space.
Affine objectToWorld(const Transform& t, bool flipX, bool flipY) {
    // The rotated x and y axes, scaled, become the columns of the map, and their z parts are
    // dropped. A flip is a negative scale, so it mirrors about the object's own origin. A quarter
    // turn counter-clockwise at scale 1 gives {0, -1, 1, 0}.
    Vec3 pos = t.position(), s = t.lossyScale();
    Quat q = t.rotation();
    Vec3 right = q * Vec3{1, 0, 0}, up = q * Vec3{0, 1, 0};
    float sx = flipX ? -s.x : s.x, sy = flipY ? -s.y : s.y;
    return {right.x * sx, up.x * sy, right.y * sx, up.y * sy, pos.x, pos.y};
}
}  // namespace

// Sets worldToPixels_, pixelsPerUnit_ and the view bounds before the item loop, because
// drawWorldItem() and offView() read them. The viewport is in fractions of the screen from its
// bottom-left corner, so y is turned over for SDL.
void Renderer::drawWorld(const World& world, const Camera& camera) {
    (void)world;
    const Rect& v = camera.viewport;
    float vx = v.x * screen_.x, vyUp = v.y * screen_.y;
    float vw = v.w * screen_.x, vh = v.h * screen_.y;
    // A viewport under a pixel shows nothing, and leaving here also keeps vh from being zero in
    // the divisions below.
    if (vw < 1 || vh < 1) return;
    SDL_Rect clip{static_cast<int>(std::lround(vx)),
                  static_cast<int>(std::lround(screen_.y - vyUp - vh)),
                  static_cast<int>(std::lround(vw)), static_cast<int>(std::lround(vh))};
    SDL_RenderSetClipRect(&sdl_, &clip);

    // A soft vertical gradient, lighter at the top: a small texture stretched over the
    // viewport (a copy is far cheaper than shading the whole view, in software too).
    if (SDL_Texture* sky = gradient(camera.background)) {
        // The copy goes straight to SDL, so geometry still in the batch has to be sent first to
        // stay beneath it.
        batch_.flush();
        SDL_FRect dst{vx, screen_.y - vyUp - vh, vw, vh};
        SDL_RenderCopyF(&sdl_, sky, nullptr, &dst);
    }

    // orthographicSize is half the visible height in world units, and the width follows from the
    // viewport's shape. Zero or a negative size counts as 1.
    float halfH = camera.orthographicSize > 0 ? camera.orthographicSize : 1;
    float halfW = halfH * vw / vh;
    Vec2 eye = camera.transform().position().xy();
    pixelsPerUnit_ = vh / (2 * halfH);
    float ppu = pixelsPerUnit_;
    // Maps the eye to the viewport's centre. On a full 1280x720 viewport with halfH = 5, ppu is
    // 72; an eye at (2, 1) gives offsets of 496 and 432, so it lands at 2 * 72 + 496 = 640 and 432
    // - 72 = 360.
    worldToPixels_ = {
        ppu, 0, 0, -ppu, vx + (halfW - eye.x) * ppu, screen_.y - vyUp - (halfH - eye.y) * ppu};
    viewMin_ = {eye.x - halfW, eye.y - halfH};
    viewMax_ = {eye.x + halfW, eye.y + halfH};

    for (const Item& item : worldItems_) drawWorldItem(item);
    // Must come before the clip is removed, or the last batched items could spill out of the
    // viewport.
    batch_.flush();
    SDL_RenderSetClipRect(&sdl_, nullptr);
}

// Holds a single texture, so a change of colour destroys the old one and any pointer to it. If
// creation fails the result is null, the caller leaves the gradient out, and the next call tries
// again.
SDL_Texture* Renderer::gradient(Color background) {
    if (gradient_ && gradientColor_ == background) return gradient_;
    if (gradient_) SDL_DestroyTexture(gradient_);
    gradientColor_ = background;
    constexpr int kRows = 256;
    gradient_ =
        SDL_CreateTexture(&sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, kRows);
    if (!gradient_) return nullptr;
    // A channel of 0.5 becomes 0.65 in the top row and 0.46 in the bottom one.
    Color top = mix(background, Color::white(), 0.3f);
    Color bottom = mix(background, Color::black(), 0.08f);
    uint32_t rows[kRows];
    for (int i = 0; i < kRows; ++i) {
        SDL_Color c = toSdl(mix(top, bottom, static_cast<float>(i) / (kRows - 1)));
        // ABGR8888 is a packed 32-bit format with red in the lowest byte, so shifts give the right
        // layout on any byte order.
        rows[i] = static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 |
                  static_cast<uint32_t>(c.b) << 16 | 0xFF000000u;
    }
    // The texture is one pixel wide, so the pitch is the size of one pixel. Linear scaling then
    // blends neighbouring rows when it is stretched.
    SDL_UpdateTexture(gradient_, nullptr, rows, sizeof(uint32_t));
    SDL_SetTextureScaleMode(gradient_, SDL_ScaleModeLinear);
    return gradient_;
}

// Draws directly through SDL, so the batch is flushed first to keep the drawing order. Only the
// diagonal and the offset of the map are read; the absolute values absorb flips and the downward y
// axis.
void Renderer::fillRect(const Affine& unitToPixels, Color color) {
    if (color.a <= 0) return;
    batch_.flush();
    float w = std::abs(unitToPixels.a), h = std::abs(unitToPixels.d);
    SDL_FRect r{unitToPixels.tx - w / 2, unitToPixels.ty - h / 2, w, h};
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(&sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(&sdl_, &r);
}

bool Renderer::offView(Vec2 centre, float radius) const {
    return centre.x + radius < viewMin_.x || centre.x - radius > viewMax_.x ||
           centre.y + radius < viewMin_.y || centre.y - radius > viewMax_.y;
}

void Renderer::drawWorldItem(const Item& item) {
    const Transform& t = item.component->transform();
    switch (item.kind) {
        case Sprite_: {
            auto& s = static_cast<const SpriteRenderer&>(*item.component);
            const Sprite* sprite = s.sprite.empty() ? nullptr : sprites_.find(s.sprite);
            Vec2 box = sprite ? sprite->size : s.size;
            Vec3 scale = t.lossyScale();
            // The reach is the whole longer side, not half of it, so it covers the corners at any
            // rotation: a 4 by 2 box has corners 2.24 from its centre and a reach of 4.
            float reach = std::max(std::abs(box.x), std::abs(box.y)) *
                          std::max(std::abs(scale.x), std::abs(scale.y));
            if (offView(t.position().xy(), reach)) return;
            Affine local = objectToWorld(t, s.flipX, s.flipY);
            if (sprite) {
                batch_.add(sprite->mesh, worldToPixels_.after(local), s.color);
            } else {
                Affine sized =
                    worldToPixels_.after(local.after(Affine{s.size.x, 0, 0, s.size.y, 0, 0}));
                // The test is exact: any rotation that leaves b or c nonzero takes the mesh path,
                // since a rectangle fill cannot show it.
                if (s.shape == Shape::Rect && sized.b == 0 && sized.c == 0) {
                    // An upright rectangle (terrain, most plain shapes): a rectangle fill.
                    fillRect(sized, s.color);
                } else {
                    batch_.add(s.shape == Shape::Circle ? unitCircle_ : unitRect_, sized, s.color);
                }
            }
            return;
        }
        case Line_: {
            auto& l = static_cast<const LineRenderer&>(*item.component);
            mesh_.clear();
            Color glow = l.color;
            glow.a *= 0.3f;
            // The faint band, three times as wide, goes into the mesh first, so the solid line
            // lies over it. The ends are already world positions, so the object's own transform is
            // not applied.
            fillLine(mesh_, l.start, l.end, l.width * 3, glow);
            fillLine(mesh_, l.start, l.end, l.width, l.color);
            batch_.add(mesh_, worldToPixels_, Color::white());
            return;
        }
        case Particles_: {
            auto& e = static_cast<const ParticleEffect&>(*item.component);
            Vec2 origin = t.position().xy();
            // The distance covered at full speed in one lifetime, plus a particle's size: 3 * 2 +
            // 0.5 = 6.5 units.
            if (offView(origin, e.speed * e.lifetime + e.size)) return;
            const Mesh& m = e.shape == Shape::Circle ? unitDot_ : unitRect_;
            forEachParticle(e, [&](const Particle& p) {
                Vec2 at = origin + p.offset;
                Affine local{p.size, 0, 0, p.size, at.x, at.y};
                Color c = e.startColor;
                c.a *= p.alpha;
                batch_.add(m, worldToPixels_.after(local), c);
            });
            return;
        }
        case WorldText_: {
            auto& label = static_cast<const TextLabel&>(*item.component);
            Vec2 at = t.position().xy();
            Vec3 scale = t.lossyScale();
            float sx = std::abs(scale.x), sy = std::abs(scale.y);
            // The extra font size leaves room for letters that reach past the label's box.
            if (offView(at, std::max(label.size.x * sx, label.size.y * sy) + label.fontSize * sy))
                return;
            // Only the centre goes through the map, so world text stays upright on a rotated
            // object. Its box and font scale with pixelsPerUnit_: a size of 0.5 at 72 pixels a
            // unit is drawn at 36 pixels.
            Vec2 centre = worldToPixels_.apply(at);
            float w = label.size.x * sx * pixelsPerUnit_, h = label.size.y * sy * pixelsPerUnit_;
            SDL_FRect box{centre.x - w / 2, centre.y - h / 2, w, h};
            drawText(keyOf(label), label.text, label.fontSize * pixelsPerUnit_ * sy, label.color,
                     box, static_cast<int>(label.alignment), label.outline);
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
