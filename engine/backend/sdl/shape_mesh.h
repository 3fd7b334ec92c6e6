#pragma once
// Flat shapes as triangle lists in a local space (world units for sprites, canvas
// pixels for widgets). The drawing of sprites, plain shapes, particles and widgets
// all comes down to these.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MeshVertex {
    Vec2 p;
    Color c;
};
using Mesh = std::vector<MeshVertex>;  // three vertices a triangle

// The outline of a convex shape, counter-clockwise.
void rectOutline(std::vector<Vec2>& out, Vec2 centre, Vec2 size);
void roundRectOutline(std::vector<Vec2>& out, Vec2 centre, Vec2 size, float radius);
void circleOutline(std::vector<Vec2>& out, Vec2 centre, float radius, int segments = 24);

// Fills a convex outline (a fan from its centroid).
void fillConvex(Mesh& mesh, const std::vector<Vec2>& outline, Color color);
// The same outline grown by `width` along its corners' bisectors, filled: drawn
// before the shape itself it reads as a border.
void fillGrown(Mesh& mesh, const std::vector<Vec2>& outline, float width, Color color);
// A straight band of the given width.
void fillLine(Mesh& mesh, Vec2 from, Vec2 to, float width, Color color);

}  // namespace engine
