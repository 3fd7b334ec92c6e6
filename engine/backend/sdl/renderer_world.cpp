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
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

uint64_t keyOf(const Component& c) {
    Handle h = c.handle();
    return (static_cast<uint64_t>(h.index) << 32) | h.generation;
}

// The object's local drawing space (world units, before its scale) in world space.
Affine objectToWorld(const Transform& t, bool flipX, bool flipY) {
    Vec3 pos = t.position(), s = t.lossyScale();
    Quat q = t.rotation();
    Vec3 right = q * Vec3{1, 0, 0}, up = q * Vec3{0, 1, 0};
    float sx = flipX ? -s.x : s.x, sy = flipY ? -s.y : s.y;
    return {right.x * sx, up.x * sy, right.y * sx, up.y * sy, pos.x, pos.y};
}
}  // namespace

void Renderer::drawWorld(const World& world, const Camera& camera) {
    (void)world;
    const Rect& v = camera.viewport;
    float vx = v.x * screen_.x, vyUp = v.y * screen_.y;
    float vw = v.w * screen_.x, vh = v.h * screen_.y;
    if (vw < 1 || vh < 1) return;
    SDL_Rect clip{static_cast<int>(std::lround(vx)),
                  static_cast<int>(std::lround(screen_.y - vyUp - vh)),
                  static_cast<int>(std::lround(vw)), static_cast<int>(std::lround(vh))};
    SDL_RenderSetClipRect(&sdl_, &clip);

    // A soft vertical gradient: lighter at the top.
    Color top = mix(camera.background, Color::white(), 0.3f);
    Color bottom = mix(camera.background, Color::black(), 0.08f);
    float y0 = screen_.y - vyUp - vh, y1 = screen_.y - vyUp;
    mesh_.clear();
    for (auto [p, c] : {std::pair{Vec2{vx, y0}, top}, {Vec2{vx + vw, y0}, top},
                        {Vec2{vx + vw, y1}, bottom}, {Vec2{vx, y0}, top},
                        {Vec2{vx + vw, y1}, bottom}, {Vec2{vx, y1}, bottom}})
        mesh_.push_back({p, c});
    batch_.add(mesh_, {}, Color::white());

    float halfH = camera.orthographicSize > 0 ? camera.orthographicSize : 1;
    float halfW = halfH * vw / vh;
    Vec2 eye = camera.transform().position().xy();
    pixelsPerUnit_ = vh / (2 * halfH);
    float ppu = pixelsPerUnit_;
    worldToPixels_ = {ppu, 0, 0, -ppu, vx + (halfW - eye.x) * ppu,
                      screen_.y - vyUp - (halfH - eye.y) * ppu};
    viewMin_ = {eye.x - halfW, eye.y - halfH};
    viewMax_ = {eye.x + halfW, eye.y + halfH};

    for (const Item& item : worldItems_) drawWorldItem(item);
    batch_.flush();
    SDL_RenderSetClipRect(&sdl_, nullptr);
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
            float reach = std::max(std::abs(box.x), std::abs(box.y)) *
                          std::max(std::abs(scale.x), std::abs(scale.y));
            if (offView(t.position().xy(), reach)) return;
            Affine local = objectToWorld(t, s.flipX, s.flipY);
            if (sprite) {
                batch_.add(sprite->mesh, worldToPixels_.after(local), s.color);
            } else {
                Affine sized = local.after(Affine{s.size.x, 0, 0, s.size.y, 0, 0});
                const Mesh& m = s.shape == Shape::Circle ? unitCircle_ : unitRect_;
                batch_.add(m, worldToPixels_.after(sized), s.color);
            }
            return;
        }
        case Line_: {
            auto& l = static_cast<const LineRenderer&>(*item.component);
            mesh_.clear();
            Color glow = l.color;
            glow.a *= 0.3f;
            fillLine(mesh_, l.start, l.end, l.width * 3, glow);
            fillLine(mesh_, l.start, l.end, l.width, l.color);
            batch_.add(mesh_, worldToPixels_, Color::white());
            return;
        }
        case Particles_: {
            auto& e = static_cast<const ParticleEffect&>(*item.component);
            Vec2 origin = t.position().xy();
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
            if (offView(at, std::max(label.size.x * sx, label.size.y * sy) + label.fontSize * sy))
                return;
            Vec2 centre = worldToPixels_.apply(at);
            float w = label.size.x * sx * pixelsPerUnit_, h = label.size.y * sy * pixelsPerUnit_;
            SDL_FRect box{centre.x - w / 2, centre.y - h / 2, w, h};
            drawText(keyOf(label), label.text, label.fontSize * pixelsPerUnit_ * sy, label.color,
                     box, static_cast<int>(label.alignment));
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
