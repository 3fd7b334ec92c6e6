/*
 * Collects coloured triangles as plain vertices, three per triangle with no index list, and hands
 * them to SDL in one call. Both ways of adding flush first if the new vertices would pass the
 * limit, so no triangle is split between two calls.
 */
#include "engine/backend/sdl/geometry_batch.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Clamped before rounding, as a tint can push a channel past 1: 0.5 gives 127.5, stored as 128,
// and 1.3 gives 255.
SDL_Color toSdl(Color c) {
    auto ch = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void GeometryBatch::add(const Mesh& mesh, const Affine& map, Color tint) {
    if (vertices_.size() + mesh.size() > kFlushAt) flush();
    for (const MeshVertex& v : mesh) {
        Vec2 p = map.apply(v.p);
        Color c{v.c.r * tint.r, v.c.g * tint.g, v.c.b * tint.b, v.c.a * tint.a};
        vertices_.push_back({{p.x, p.y}, toSdl(c), {0, 0}});
    }
}

void GeometryBatch::triangle(Vec2 p0, Vec2 p1, Vec2 p2, SDL_Color color) {
    if (vertices_.size() + 3 > kFlushAt) flush();
    vertices_.push_back({{p0.x, p0.y}, color, {0, 0}});
    vertices_.push_back({{p1.x, p1.y}, color, {0, 0}});
    vertices_.push_back({{p2.x, p2.y}, color, {0, 0}});
}

void GeometryBatch::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(&renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
    vertices_.clear();
}

}  // namespace engine
