#pragma once
// The physics of a world: Box2D underneath, bodies and areas on top, events after each
// step and queries at any time. Gravity is (0, -9.81) units/s².
//
// Each fixed step (World::runFixedSteps, after every onFixedStep):
//  1. Poses that code gave to objects with bodies or static areas are pushed to Box2D,
//     and areas whose fields, scale, layer or place on their body changed are updated.
//  2. Box2D steps (8 velocity and 3 position iterations).
//  3. Dynamic and kinematic bodies write their poses into their objects' transforms.
//  4. The events of the step are delivered, when the world may be changed (spawn,
//     remove, hide, disable an area).
//
// Events. When two areas start touching, the active, enabled and started components on
// each area's own object get onOverlapBegin(other) if either area is a trigger, else
// onContactBegin(contact); which side hears first is Box2D's choice. When they stop
// touching and either is a trigger, the components that heard the begin get
// onOverlapEnd(other), also when an area is disabled or its object hidden. Areas on
// layers that the project's matrix keeps apart never touch. A pair whose object was
// removed (or whose area left the world) before its begin is delivered gets no call.
// Once the begin is under way, each side hears it for as long as its own area is in the
// world: a handler that removes, hides or disables its own side (a shot bursting on an
// enemy) stops its own side's remaining components, not the other side's. Once either
// object is removed, the pair gets no end. A pair that starts and stops touching before
// it was delivered gets no call at all.
//
// Queries see areas as of the last physics step (a static area moved by code since
// is found at its old place until the next step). They skip areas out of the world
// and include triggers. A layer mask has bit n set for layer n.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <box2d/b2_world.h>

#include "engine/core/math.h"
#include "engine/core/world_part.h"
#include "engine/physics/contact_events.h"

namespace engine {

class World;
class Area;
class Body;

struct RayHit {
    Area* area = nullptr;
    Vec2 point;
    Vec2 normal;  // the surface normal at the point; -direction for a ray starting inside
    float distance = 0;
    float fraction = 0;  // distance / the ray's length
};

class Physics : public WorldPart {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Whether a ray cast reports an area that contains its origin (at distance 0).
    // Process-wide: it outlives scenes. Overlap queries are not affected (an area that
    // contains the probe overlaps it).
    static inline bool queriesStartInColliders = true;

    explicit Physics(World& world);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // One fixed step of dt seconds (see above).
    void fixedStep(float dt) override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // The first area (in no particular order) that overlaps the circle or box; nullptr
    // if none.
    Area* overlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers);
    Area* overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t layerMask = kAllLayers);
    // Every area that overlaps, each once, into `out`; returns how many were written
    // (at most out.size(): the rest are not reported).
    int overlapCircleAll(Vec2 center, float radius, std::span<Area*> out,
                         uint32_t layerMask = kAllLayers);
    int overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::span<Area*> out,
                      uint32_t layerMask = kAllLayers);
    // The closest area along the ray from origin in direction (need not be unit length)
    // up to distance units.
    std::optional<RayHit> rayCast(Vec2 origin, Vec2 direction, float distance,
                                  uint32_t layerMask = kAllLayers);

    // The Box2D world, for benchmarks that compare with a raw step and for debugging.
    // Bodies and fixtures made here directly are not the game's and get no events.
    b2World& box2d() { return box2d_; }
    World& world() { return world_; }

private:
    friend class Body;
    friend class Area;

    void addBody(Body& b);
    void removeBody(Body& b);
    void addArea(Area& a);
    void removeArea(Area& a);
    int overlapShape(const b2Shape& shape, std::span<Area*> out, uint32_t layerMask);

    World& world_;
    b2World box2d_;
    ContactEvents events_;
    std::vector<Body*> bodies_;  // every Body with a Box2D body
    std::vector<Area*> areas_;   // every area in the world
};

}  // namespace engine
