/*
 * Steers a body from stick and button input once per frame, and boosts it upward on contact with
 * an object tagged "jumpper". onStart takes the body; without it the other two methods change
 * nothing. Within a frame the order is steering, ground probe, the two countdowns, jump cut, jump
 * start, then facing. Each velocity step rereads the body, so it builds on the one before.
 */
#include "game/player/TrapMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/animator.h"
#include "engine/input/input.h"
#include "engine/physics/area.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/ui/joystick.h"

namespace game {

using engine::Vec2;

void TrapMovement::onStart() {
    rigid = gameObject().getComponent<engine::Body>();
    if (!rigid)
        engine::Log::error(gameObject().path() +
                           ": TrapMovement needs a Body on its object; it does nothing");
}

void TrapMovement::onFrame() {
    engine::Body* body = rigid.get();
    if (!body) return;
    engine::World& w = world();
    engine::Input& in = w.input();
    const float dt = w.time().deltaTime;
    engine::Animator* a = anim.get();

    if (a) a->setBool("IsMove", false);

    const engine::Joystick* stick = joystick.get();
    const float h = stick ? stick->horizontal() : in.horizontal();
    x = h >= 0.2f ? 1.0f : h <= -0.2f ? -1.0f : 0.0f;

    Vec2 vel = body->velocity();
    const Vec2 target{x * speed, vel.y};
    // Closes a share of the gap to the target: with dt 0.02 the factor is 0.2, so 0 moves to 2 on
    // the way to 10. The clamp stops a long frame from overshooting, and the target's own vel.y
    // leaves the vertical speed alone.
    vel = vel + (target - vel) * std::clamp(10 * dt, 0.0f, 1.0f);
    body->setVelocity(vel);

    // A box the size of the object, one unit below it.
    const engine::Vec3 p = transform().position();
    const engine::Vec3 scale = transform().lossyScale();
    const bool grounded =
        w.physics().overlapBox({p.x, p.y - 1}, {std::fabs(scale.x) - 0.02f, std::fabs(scale.y)}, 0,
                               lmWalls.bits) != nullptr;

    // Counting down before refilling gives a grounded frame the full grace time.
    fGroundedRemember -= dt;
    if (grounded) fGroundedRemember = fGroundedRememberTime;
    fJumpPressedRemember -= dt;
    if (in.pressed("jumpButton")) fJumpPressedRemember = fJumpPressedRememberTime;

    if (in.released("jumpButton") && body->velocity().y > 0) {
        if (a) a->setTrigger("IsJump");
        const Vec2 v = body->velocity();
        body->setVelocity({v.x, v.y * fCutJumpHeight});
    }

    if (fJumpPressedRemember > 0 && fGroundedRemember > 0) {
        // Clearing both timers makes one press give one jump, even if the probe still finds ground
        // next frame.
        fJumpPressedRemember = 0;
        fGroundedRemember = 0;
        body->setVelocity({body->velocity().x, fJumpVelocity});
    }

    // Without input the last facing stays, and IsMove keeps the false set above.
    if (x == 0) return;
    facingRight = x > 0;
    transform().setEulerAngles({0, facingRight ? 0.0f : 180.0f, 0});
    if (a) a->setBool("IsMove", true);
}

void TrapMovement::onContactBegin(const engine::Contact& contact) {
    if (contact.other.gameObject().tag != "jumpper") return;
    if (engine::Body* body = rigid.get())
        body->setVelocity(body->velocity() + Vec2{0, kJumpPadBoost});
}

}  // namespace game
