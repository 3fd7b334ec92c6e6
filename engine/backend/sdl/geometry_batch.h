#pragma once
// Untextured triangles gathered for one SDL_RenderGeometry call. Flushed before
// anything else is drawn, so the drawing order holds.
#include <vector>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/shape_mesh.h"

namespace engine {

// A 2D affine map: X = a x + b y + tx, Y = c x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // This map after `inner`: p -> this(inner(p)).
    Affine after(const Affine& i) const {
        return {a * i.a + b * i.c, a * i.b + b * i.d,        c * i.a + d * i.c,
                c * i.b + d * i.d, a * i.tx + b * i.ty + tx, c * i.tx + d * i.ty + ty};
    }
};

class GeometryBatch {
public:
    explicit GeometryBatch(SDL_Renderer& renderer) : renderer_(renderer) {
        vertices_.reserve(kFlushAt + 64);
    }

    // Adds the mesh through the map, tinted (channels multiplied).
    void add(const Mesh& mesh, const Affine& map, Color tint);
    void triangle(Vec2 p0, Vec2 p1, Vec2 p2, SDL_Color color);
    void flush();

private:
    static constexpr size_t kFlushAt = 1 << 15;
    SDL_Renderer& renderer_;
    std::vector<SDL_Vertex> vertices_;
};

SDL_Color toSdl(Color c);

}  // namespace engine
