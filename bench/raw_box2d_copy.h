#pragma once
// A raw Box2D world with the same bodies and fixtures as a game world's, in the same
// states: what benchmarks time the engine's physics step against.
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/project.h"
#include "engine/physics/area.h"
#include "engine/physics/contact_events.h"

namespace bench {

// Every body of `from` (type, pose, velocities, damping, gravity scale, flags, mass)
// with its fixtures (shape, density, friction, bounciness, trigger), in creation order,
// under the same world settings. The game's layer matrix becomes Box2D's own category
// and mask bits, so the copy makes exactly the contacts the engine's filter allows,
// with no callback of its own. Contacts begin afresh at the copy's first step.
// nullptr, with the reason in `error`, for what the copy cannot stand for: joints (the
// game makes none) or a layer beyond Box2D's 16 filter bits.
inline std::unique_ptr<b2World> rawCopy(b2World& from, const engine::Project& project,
                                        std::string& error) {
    constexpr int kFilterBits = 16;
    if (from.GetJointCount() > 0) {
        error = "the world has joints, which the raw copy does not make";
        return nullptr;
    }
    auto to = std::make_unique<b2World>(from.GetGravity());
    to->SetAllowSleeping(from.GetAllowSleeping());
    to->SetWarmStarting(from.GetWarmStarting());
    to->SetContinuousPhysics(from.GetContinuousPhysics());
    to->SetSubStepping(from.GetSubStepping());

    // Box2D lists bodies and fixtures newest first.
    std::vector<b2Body*> bodies;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    std::vector<b2Fixture*> fixtures;
    for (auto body = bodies.rbegin(); body != bodies.rend(); ++body) {
        const b2Body& b = **body;
        b2BodyDef d;
        d.type = b.GetType();
        d.position = b.GetPosition();
        d.angle = b.GetAngle();
        d.linearVelocity = b.GetLinearVelocity();
        d.angularVelocity = b.GetAngularVelocity();
        d.linearDamping = b.GetLinearDamping();
        d.angularDamping = b.GetAngularDamping();
        d.allowSleep = b.IsSleepingAllowed();
        d.awake = b.IsAwake();
        d.fixedRotation = b.IsFixedRotation();
        d.bullet = b.IsBullet();
        d.enabled = b.IsEnabled();
        d.gravityScale = b.GetGravityScale();
        b2Body* copy = to->CreateBody(&d);

        fixtures.clear();
        for (b2Fixture* f = (*body)->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto fixture = fixtures.rbegin(); fixture != fixtures.rend(); ++fixture) {
            b2Fixture& f = **fixture;
            b2FixtureDef fd;
            fd.shape = f.GetShape();  // CreateFixture copies it
            fd.density = f.GetDensity();
            fd.friction = f.GetFriction();
            fd.restitution = f.GetRestitution();
            fd.restitutionThreshold = f.GetRestitutionThreshold();
            fd.isSensor = f.IsSensor();
            fd.filter = f.GetFilterData();
            if (const engine::Area* area = engine::areaOf(&f)) {
                const int layer = area->layer();
                if (layer < 0 || layer >= kFilterBits) {
                    error = "an area on layer " + std::to_string(layer) +
                            ", beyond Box2D's 16 filter bits";
                    return nullptr;
                }
                fd.filter.categoryBits = static_cast<uint16>(1u << layer);
                fd.filter.maskBits = static_cast<uint16>(project.collides[layer] & 0xFFFFu);
                fd.filter.groupIndex = 0;
            }
            copy->CreateFixture(&fd);
        }
        if (b.GetType() == b2_dynamicBody) {
            b2MassData mass;
            b.GetMassData(&mass);
            copy->SetMassData(&mass);
        }
    }
    return to;
}

}  // namespace bench
