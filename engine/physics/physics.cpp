/*
 * Runs the fixed step around Box2D and keeps the lists of bodies and areas it walks. Each entry
 * stores its own slot in its list, so leaving takes no search.
 */
#include "engine/physics/physics.h"

#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/body.h"
#include "engine/physics/pose.h"

namespace engine {

namespace {
constexpr size_t kReservedBodies = 256;
constexpr size_t kReservedAreas = 1024;
}  // namespace

Physics::Physics(World& world)
    : world_(world), box2d_(b2Vec2(0.0f, -9.81f)), events_(world.project()) {
    box2d_.SetContactListener(&events_);
    box2d_.SetContactFilter(&events_);
    bodies_.reserve(kReservedBodies);
    areas_.reserve(kReservedAreas);
}

Physics::~Physics() = default;

Vec2 Physics::gravity() const { return fromB2(box2d_.GetGravity()); }
void Physics::setGravity(Vec2 g) { box2d_.SetGravity(toB2(g)); }

void Physics::fixedStep(float dt) {
    // Bodies first: an area's shape is placed relative to its body's object.
    for (Body* b : bodies_) b->pushPose();
    for (size_t i = 0; i < areas_.size(); ++i) areas_[i]->sync();
    box2d_.Step(dt, kVelocityIterations, kPositionIterations);
    for (Body* b : bodies_) b->pullPose();
    // Comes after both loops over bodies_, so handlers that add or remove bodies cannot invalidate
    // their iterators, and they read transforms already updated by this step.
    events_.deliver();
}

void Physics::addBody(Body& b) {
    b.index_ = bodies_.size();
    bodies_.push_back(&b);
}

// The last body fills the gap: removing slot 1 of 4 moves slot 3 there, so order is not kept.
// Removing the last one just pops it.
void Physics::removeBody(Body& b) {
    Body* last = bodies_.back();
    bodies_[b.index_] = last;
    last->index_ = b.index_;
    bodies_.pop_back();
}

void Physics::addArea(Area& a) {
    a.index_ = areas_.size();
    areas_.push_back(&a);
}

void Physics::removeArea(Area& a) {
    Area* last = areas_.back();
    areas_[a.index_] = last;
    last->index_ = a.index_;
    areas_.pop_back();
}

}  // namespace engine
