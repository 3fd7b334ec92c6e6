// Physics queries: overlap of a circle or box, and ray casts.
#include <algorithm>
#include <array>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/object.h"
#include "engine/physics/area.h"
#include "engine/physics/physics.h"
#include "engine/physics/pose.h"

namespace engine {

namespace {

// The range test comes first because shifting a 32-bit value by a negative count or by 32 or more
// is undefined. Layer 3 passes the mask 0b1000 and fails 0b0111; layer -1 or 40 fails even a mask
// of all ones.
bool onLayers(const Area& a, uint32_t mask) {
    int layer = a.layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

bool contains(std::span<Area* const> list, const Area* a) {
    return std::find(list.begin(), list.end(), a) != list.end();
}

// Each area overlapping a shape, once (a capsule's pieces are one area).
class OverlapCallback final : public b2QueryCallback {
public:
    OverlapCallback(const b2Shape& shape, std::span<Area*> out, uint32_t mask)
        : shape_(shape), out_(out), mask_(mask) {}

    // Box2D calls this for fixtures whose bounding boxes meet the query box, so each is only a
    // candidate. Returning true goes on to the next fixture, false ends the query. The exact shape
    // test comes last, after the cheaper reasons to pass a fixture over.
    bool ReportFixture(b2Fixture* f) override {
        Area* a = areaOf(f);
        if (!a || !a->inWorld() || !onLayers(*a, mask_) || contains(out_.first(count_), a))
            return true;
        // The query shape is built in world coordinates, hence its identity transform; the
        // fixture's shape is relative to its body and needs the body's.
        if (!b2TestOverlap(&shape_, 0, f->GetShape(), 0, b2Transform({0, 0}, b2Rot(0)),
                           f->GetBody()->GetTransform()))
            return true;
        out_[count_++] = a;
        // Ending the query when the span is full keeps the next write in bounds. With a span of
        // one, the first hit gives 1 < 1 and stops the search.
        return count_ < out_.size();
    }
    int count() const { return static_cast<int>(count_); }

private:
    const b2Shape& shape_;
    std::span<Area*> out_;
    uint32_t mask_;
    size_t count_ = 0;
};

// The areas whose shape contains a point.
class PointCallback final : public b2QueryCallback {
public:
    PointCallback(b2Vec2 point, std::span<Area*> out, uint32_t mask)
        : point_(point), out_(out), mask_(mask) {}

    // Follows the same steps as OverlapCallback, so a full span ends this query too and further
    // areas around the point go unrecorded.
    bool ReportFixture(b2Fixture* f) override {
        Area* a = areaOf(f);
        if (!a || !a->inWorld() || !onLayers(*a, mask_) || contains(out_.first(count_), a))
            return true;
        if (!f->TestPoint(point_)) return true;
        out_[count_++] = a;
        return count_ < out_.size();
    }
    std::span<Area* const> found() const { return out_.first(count_); }

private:
    b2Vec2 point_;
    std::span<Area*> out_;
    uint32_t mask_;
    size_t count_ = 0;
};

class ClosestRayCallback final : public b2RayCastCallback {
public:
    ClosestRayCallback(std::span<Area* const> skip, uint32_t mask) : skip_(skip), mask_(mask) {}

    // Fixtures do not arrive in order of distance. Returning -1 ignores one and leaves the ray as
    // long as it was; returning the fraction cuts the ray there. After a hit at 0.8, one at 0.3
    // replaces it, and a fixture at 0.6 is no longer reported, so the last hit stored is the
    // nearest.
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Area* a = areaOf(f);
        if (!a || !a->inWorld() || !onLayers(*a, mask_) || contains(skip_, a)) return -1;
        // The distance stays 0 here, as the callback knows only the fraction; rayCast fills it in.
        hit_ = RayHit{a, fromB2(point), fromB2(normal), 0, fraction};
        return fraction;  // nothing farther than this one matters now
    }
    const std::optional<RayHit>& hit() const { return hit_; }

private:
    std::span<Area* const> skip_;
    uint32_t mask_;
    std::optional<RayHit> hit_;
};

b2CircleShape circleShape(Vec2 center, float radius) {
    b2CircleShape s;
    s.m_p = toB2(center);
    // A negative radius becomes 0, which leaves a circle that is a single point.
    s.m_radius = std::max(radius, 0.0f);
    return s;
}

b2PolygonShape boxShape(Vec2 center, Vec2 size, float angleDegrees) {
    b2PolygonShape s;
    // SetAsBox takes half extents: a size of (2, -0.5) gives 1 and 0.25. A zero side is raised to
    // b2_linearSlop, since a polygon without area is not valid in Box2D.
    s.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
               std::max(std::fabs(size.y) * 0.5f, b2_linearSlop), toB2(center),
               angleDegrees * kDegToRad);
    return s;
}

}  // namespace

int Physics::overlapShape(const b2Shape& shape, std::span<Area*> out, uint32_t layerMask) {
    // The callback writes a hit before it compares the count with the size, so an empty span must
    // not reach it.
    if (out.empty()) return 0;
    b2AABB box;
    shape.ComputeAABB(&box, b2Transform({0, 0}, b2Rot(0)), 0);
    OverlapCallback callback(shape, out, layerMask);
    box2d_.QueryAABB(&callback, box);
    return callback.count();
}

// A span over one local pointer makes the search end at the first hit, which is whichever area the
// query meets first and not the nearest. The pointer stays null when nothing overlaps.
Area* Physics::overlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    Area* first = nullptr;
    overlapShape(circleShape(center, radius), {&first, 1}, layerMask);
    return first;
}

Area* Physics::overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask) {
    Area* first = nullptr;
    overlapShape(boxShape(center, size, angleDegrees), {&first, 1}, layerMask);
    return first;
}

// The result never exceeds out.size(), so a count equal to it may mean that more areas overlap
// than were stored.
int Physics::overlapCircleAll(Vec2 center, float radius, std::span<Area*> out, uint32_t layerMask) {
    return overlapShape(circleShape(center, radius), out, layerMask);
}

int Physics::overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::span<Area*> out,
                           uint32_t layerMask) {
    return overlapShape(boxShape(center, size, angleDegrees), out, layerMask);
}

std::optional<RayHit> Physics::rayCast(Vec2 origin, Vec2 direction, float distance,
                                       uint32_t layerMask) {
    Vec2 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones. Box2D needs a ray of non-zero length.
    if (dir == Vec2{} || !(distance > 0)) return std::nullopt;
    b2Vec2 from = toB2(origin);
    // Box2D reports no hit on a shape that contains the ray's start; the game decides.
    // Areas beyond the first few that contain the start are cast as Box2D would.
    std::array<Area*, 8> inside{};
    PointCallback within(from, inside, layerMask);
    // A box with both corners at the start finds the candidates around that single point.
    box2d_.QueryAABB(&within, b2AABB{from, from});
    if (queriesStartInColliders && !within.found().empty())
        return RayHit{within.found().front(), origin, -dir, 0, 0};
    // With the switch off, an area the ray starts in is passed through whole, also a
    // capsule's other pieces.
    ClosestRayCallback closest(within.found(), layerMask);
    box2d_.RayCast(&closest, from, toB2(origin + dir * distance));
    std::optional<RayHit> hit = closest.hit();
    // The ray's end lies `distance` along a unit direction, so the fraction scales directly: 0.25
    // of a ray of 10 is 2.5.
    if (hit) hit->distance = hit->fraction * distance;
    return hit;
}

}  // namespace engine
