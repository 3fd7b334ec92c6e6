#include "game/player/BetterJumping.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace game {

void BetterJumping::onStart() {
    rb = gameObject().getComponent<engine::Body>();
    if (!rb)
        engine::Log::error(gameObject().path() +
                           ": BetterJumping needs a Body on its object; it does nothing");
}

void BetterJumping::onFrame() {
    engine::Body* body = rb.get();
    if (!body) return;
    engine::World& w = world();
    // The world's gravity, not the body's scaled one: the multipliers add to what the
    // gravity scale already gives.
    const float g = w.physics().gravity().y;
    const float dt = w.time().deltaTime;
    engine::Vec2 v = body->velocity();
    if (v.y < 0) {
        v.y += g * (fallMultiplier - 1) * dt;
    } else if (v.y > 0 && !w.input().held("Jump")) {
        v.y += g * (lowJumpMultiplier - 1) * dt;
    } else {
        return;
    }
    body->setVelocity(v);
}

}  // namespace game
