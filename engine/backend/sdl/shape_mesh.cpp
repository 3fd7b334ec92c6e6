/*
 * Turns simple shapes into triangles in two steps: an outline function lists the corners, then a
 * fill function makes a fan of them, directly or after pushing the corners outwards for a border.
 * Lines skip the outline and become two triangles. Results are appended to the caller's vector, so
 * several shapes can share a mesh and the caller clears it. The outlines run counter-clockwise
 * with y up, which the border's outward direction depends on.
 */
#include "engine/backend/sdl/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Corners that meet (a radius of half the side) would repeat a point, and a repeated
// point has no edge direction to grow a border along.
void addPoint(std::vector<Vec2>& out, Vec2 p, size_t first) {
    auto same = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-5f; };
    // `first` is where this outline begins in the vector, so its first point is never compared
    // with an earlier shape's last one.
    if (out.size() > first && same(out.back(), p)) return;
    out.push_back(p);
}

void arc(std::vector<Vec2>& out, Vec2 c, float r, float from, float to, int steps, size_t first) {
    // Both ends are included, so 5 steps give up to 6 points; steps must not be zero.
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        addPoint(out, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, first);
    }
}
}  // namespace

void rectOutline(std::vector<Vec2>& out, Vec2 c, Vec2 s) {
    float hx = s.x / 2, hy = s.y / 2;
    out.push_back({c.x - hx, c.y - hy});
    out.push_back({c.x + hx, c.y - hy});
    out.push_back({c.x + hx, c.y + hy});
    out.push_back({c.x - hx, c.y + hy});
}

void roundRectOutline(std::vector<Vec2>& out, Vec2 c, Vec2 s, float radius) {
    float hx = s.x / 2, hy = s.y / 2;
    // The radius is held to half the shorter side, so opposite corners cannot overlap: a 10 by 4
    // box asked for 5 gets 2.
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    if (r <= 0) return rectOutline(out, c, s);
    size_t first = out.size();
    // The arcs run from the bottom-right corner round to the bottom-left; the straight sides are
    // simply the gaps between them.
    arc(out, {c.x + hx - r, c.y - hy + r}, r, -std::numbers::pi_v<float> / 2, 0, 5, first);
    arc(out, {c.x + hx - r, c.y + hy - r}, r, 0, std::numbers::pi_v<float> / 2, 5, first);
    arc(out, {c.x - hx + r, c.y + hy - r}, r, std::numbers::pi_v<float> / 2,
        std::numbers::pi_v<float>, 5, first);
    arc(out, {c.x - hx + r, c.y - hy + r}, r, std::numbers::pi_v<float>,
        3 * std::numbers::pi_v<float> / 2, 5, first);
    auto same = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-5f; };
    // addPoint() compares neighbours only, so the closing pair is checked here. A 1 by 1 box with
    // radius 0.5 drops from 24 points to 20.
    if (out.size() - first > 1 && same(out.back(), out[first])) out.pop_back();
}

void circleOutline(std::vector<Vec2>& out, Vec2 c, float radius, int segments) {
    for (int i = 0; i < segments; ++i) {
        float a =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
}

void fillConvex(Mesh& mesh, const std::vector<Vec2>& outline, Color color) {
    size_t n = outline.size();
    if (n < 3) return;
    Vec2 centre{};
    // The average of the corners lies inside a convex outline, so the fan's triangles do not
    // overlap and a translucent fill stays even.
    for (Vec2 p : outline) centre += p;
    centre = centre * (1.0f / static_cast<float>(n));
    for (size_t i = 0; i < n; ++i) {
        mesh.push_back({centre, color});
        mesh.push_back({outline[i], color});
        mesh.push_back({outline[(i + 1) % n], color});
    }
}

void fillGrown(Mesh& mesh, const std::vector<Vec2>& outline, float width, Color color) {
    size_t n = outline.size();
    if (n < 3 || width <= 0) return;
    std::vector<Vec2> grown(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = outline[(i + n - 1) % n], p = outline[i], next = outline[(i + 1) % n];
        // Outward normals of the two edges (counter-clockwise outline).
        Vec2 e1 = (p - prev).normalized(), e2 = (next - p).normalized();
        Vec2 n1{e1.y, -e1.x}, n2{e2.y, -e2.x};
        Vec2 bis = (n1 + n2).normalized();
        float cosHalf = bis.x * n1.x + bis.y * n1.y;
        // Dividing by the cosine moves both edges out by the full width: a square corner has
        // 0.707, so its point moves 1.41 widths. Sharp corners stop at 4 widths, or the spike
        // would grow without limit.
        float miter = cosHalf > 0.25f ? width / cosHalf : width * 4;
        grown[i] = p + bis * miter;
    }
    fillConvex(mesh, grown, color);
}

void fillLine(Mesh& mesh, Vec2 from, Vec2 to, float width, Color color) {
    Vec2 d = (to - from).normalized();
    // Without a direction there is no side to widen towards, so nothing is added.
    if (d.x == 0 && d.y == 0) return;
    Vec2 n = Vec2{-d.y, d.x} * (width / 2);
    Vec2 a = from + n, b = to + n, c = to - n, e = from - n;
    for (Vec2 p : {a, b, c, a, c, e}) mesh.push_back({p, color});
}

}  // namespace engine
