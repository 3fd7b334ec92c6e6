/*
 * Tests three circles against the ground layers each frame and stores the answers as plain flags,
 * which hold until the next probe.
 */
#include "game/player/Collision.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace game {

void Collision::onFrame() { probe(); }

void Collision::probe() {
    engine::Physics& physics = world().physics();
    const engine::Vec2 p = transform().position().xy();
    auto touches = [&](engine::Vec2 offset) {
        return physics.overlapCircle(p + offset, collisionRadius, groundLayer.bits) != nullptr;
    };
    onGround = touches(bottomOffset);
    onRightWall = touches(rightOffset);
    onLeftWall = touches(leftOffset);
    onWall = onRightWall || onLeftWall;
    // The right wall wins when both sides touch; with no wall the value is 1, so read it together
    // with onWall.
    wallSide = onRightWall ? -1 : 1;
}

}  // namespace game
