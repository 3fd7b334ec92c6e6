/*
 * Drives the character from stick or keyboard input. Each frame onFrame() reads the axes, walks,
 * then handles jump, wall grab, gravity, wall slide and landing, and turns the sprite last. The
 * order matters, because later steps overwrite the velocity or flags set by earlier ones. Dashes
 * start from DashBtn() and run as routines beside the frame step, sharing wallJumped, isDashing
 * and hasDashed with it. AnimationScript, BetterJumping and the particle effects are optional,
 * while Body and Collision are required.
 */
#include "game/player/Movement.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/particle_effect.h"
#include "engine/input/input.h"
#include "engine/physics/area.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/services/tween.h"
#include "engine/ui/joystick.h"
#include "game/player/AnimationScript.h"
#include "game/player/BetterJumping.h"
#include "game/player/Collision.h"

namespace game {

using engine::Vec2;

namespace {

// -1, 0 or 1: a deflection counts from the dead zone on, both ends included.
float axisDirection(float value) {
    if (value >= Movement::kDeadZone) return 1;
    if (value <= -Movement::kDeadZone) return -1;
    return 0;
}

}  // namespace

void Movement::onStart() {
    coll = gameObject().getComponent<Collision>();
    rb = gameObject().getComponent<engine::Body>();
    anim = gameObject().getComponentInChildren<AnimationScript>();
    betterJumping_ = gameObject().getComponent<BetterJumping>();
    if (!coll || !rb)
        engine::Log::error(
            gameObject().path() +
            ": Movement needs a Body and a Collision on its object; it does nothing");
}

void Movement::onFrame() {
    engine::Body* body = rb.get();
    const Collision* c = coll.get();
    if (!body || !c) return;
    engine::Input& in = world().input();
    AnimationScript* a = anim.get();

    const engine::Joystick* stick = joystick.get();
    // A joystick, when set, replaces the input axes completely; the two are never added together.
    const float h = stick ? stick->horizontal() : in.horizontal();
    const float v = stick ? stick->vertical() : in.vertical();
    x = axisDirection(h);
    // Keeps the last direction pressed while the stick is centred, so a dash from standing still
    // has a side to go to.
    if (x != 0) IsRight = x > 0;
    y = axisDirection(v);
    moveInputs = x;

    Walk({x, y});
    if (a) a->SetHorizontalMovement(x, y, body->velocity().y);

    if (in.pressed("jumpButton")) {
        // The trigger fires on each press, even in the air; only the jump itself needs ground.
        if (a) a->SetTrigger("jump");
        if (c->onGround) Jump();
    }

    const bool grabHeld = in.held("Fire3");
    if (c->onWall && grabHeld && canMove) {
        if (side != c->wallSide && a) a->Flip(side * -1);
        wallGrab = true;
        wallSlide = false;
    }
    if (in.released("Fire3") || !c->onWall || !canMove) {
        wallGrab = false;
        wallSlide = false;
    }

    // Skipped during a dash, since a dash along the ground would otherwise lose its gradual
    // steering and get the extra gravity back at once.
    if (c->onGround && !isDashing) {
        wallJumped = false;
        setBetterJumping(true);
    }

    if (wallGrab && !isDashing) {
        body->setGravityScale(0);
        // Up at half speed, down at full speed, still without input.
        const Vec2 vel = body->velocity();
        // With speed 10, y = 1 climbs at 5, y = -1 descends at 10 and y = 0 holds the height.
        body->setVelocity({vel.x, y * (speed * (y > 0 ? 0.5f : 1.0f))});
    } else {
        body->setGravityScale(kGravityScale);
    }

    // The slide is the fall down a wall: a character still rising beside one (a jump
    // from the ground next to it, a pad) keeps rising.
    const bool rising = body->velocity().y > 0;
    if (c->onWall && !c->onGround && x != 0 && !wallGrab && !rising) {
        wallSlide = true;
        WallSlide();
    }
    if (!c->onWall || c->onGround) wallSlide = false;

    // groundTouch holds last frame's state, so GroundTouch() runs once per landing and not on each
    // grounded frame.
    if (c->onGround && !groundTouch) {
        GroundTouch();
        groundTouch = true;
    }
    if (!c->onGround && groundTouch) groundTouch = false;

    WallParticle(y);

    // side is left alone while on a wall or unable to move, so it still holds the last free
    // facing, which the wall code compares with wallSide.
    if (wallGrab || wallSlide || !canMove) return;
    if (x > 0) {
        side = 1;
        if (a) a->Flip(side);
    }
    if (x < 0) {
        side = -1;
        if (a) a->Flip(side);
    }
}

void Movement::Walk(Vec2 dir) {
    if (!canMove || wallGrab) return;
    engine::Body& body = *rb;
    const Vec2 current = body.velocity();
    // The vertical speed is carried over, so walking does not disturb a jump or a fall.
    const Vec2 target{dir.x * speed, current.y};
    if (!wallJumped) {
        body.setVelocity(target);
        return;
    }
    // After a dash the stick steers gradually instead of replacing the momentum.
    const float t = std::clamp(wallJumpLerp * world().time().deltaTime, 0.0f, 1.0f);
    // Moves the fraction t of the way to the target. With wallJumpLerp 10 and a frame of 0.02 s, t
    // is 0.2, so an x speed of 20 with a target of 5 becomes 17. The clamp keeps a long frame from
    // overshooting the target.
    body.setVelocity(current + (target - current) * t);
}

void Movement::Jump() {
    mirrorSlideEffect();
    Vec2 vel = rb->velocity();
    // Vertical speed is dropped first, so each jump starts equally strong: falling at -3 with a
    // jumpForce of 12 gives 12, not 9.
    vel.y = 0;
    rb->setVelocity(vel + Vec2{0, jumpForce});
    if (engine::ParticleEffect* p = jumpParticle.get()) p->play();
}

void Movement::WallSlide() {
    const Collision& c = *coll;
    if (c.wallSide != side)
        if (AnimationScript* a = anim.get()) a->Flip(side * -1);
    if (!canMove) return;
    const Vec2 vel = rb->velocity();
    const bool pushingIntoWall = (vel.x > 0 && c.onRightWall) || (vel.x < 0 && c.onLeftWall);
    // Sideways speed into the wall is cut to 0, while speed away from it is kept so the character
    // can leave. The fall is set to slideSpeed outright, whatever it was before.
    rb->setVelocity({pushingIntoWall ? 0 : vel.x, -slideSpeed});
}

void Movement::GroundTouch() {
    hasDashed = false;
    isDashing = false;
    // Before the body is known the sprite's side is not either; the facing stays.
    if (const AnimationScript* a = anim.get())
        if (std::optional<bool> flipped = a->spriteFlipped()) side = *flipped ? -1 : 1;
    if (engine::ParticleEffect* p = jumpParticle.get()) p->play();
}

void Movement::WallParticle(float vertical) {
    engine::ParticleEffect* p = slideParticle.get();
    if (!p) return;
    if (wallSlide || (vertical < 0 && wallGrab)) {
        mirrorSlideEffect();
        // The slide effect is shown and hidden through its start colour; it is not started or
        // stopped here.
        p->startColor = engine::Color::white();
    } else {
        p->startColor = engine::Color::clear();
    }
}

void Movement::mirrorSlideEffect() {
    engine::ParticleEffect* p = slideParticle.get();
    if (!p) return;
    engine::GameObject* holder = p->gameObject().parent();
    if (!holder) return;
    engine::Vec3 s = holder->transform.localScale();
    // The effect's parent is scaled, not the effect itself, so the whole holder turns: 1 with a
    // wall on the right, otherwise -1.
    s.x = coll->onRightWall ? 1.0f : -1.0f;
    holder->transform.setLocalScale(s);
}

void Movement::DashBtn() {
    // One dash until hasDashed is cleared by a landing or by GroundDash(). The references are
    // tested here because Dash() uses rb without a test of its own.
    if (hasDashed || !rb || !coll) return;
    Dash(IsRight ? 1.0f : -1.0f, 0.2f);
}

void Movement::Dash(float dx, float dy) {
    hasDashed = true;
    if (AnimationScript* a = anim.get()) a->SetTrigger("dash");
    // Normalizing keeps the speed at dashSpeed whatever the direction's length: (1, 0.2) becomes
    // about (0.98, 0.20), so a dashSpeed of 20 gives roughly (19.6, 3.9).
    rb->setVelocity(Vec2{dx, dy}.normalized() * dashSpeed);
    startRoutine(DashWait());
}

engine::Routine Movement::DashWait() {
    startRoutine(GroundDash());
    // The drag fades to 0, so the dash brakes hard at first and ends without leftover drag. The
    // body is looked up on each update because it may go away before the tween ends.
    world().tweens().to(*this, kDashDragFrom, 0, kDashDragTime, [this](float drag) {
        if (engine::Body* b = rb.get()) b->setLinearDrag(drag);
    });
    if (engine::ParticleEffect* p = dashParticle.get()) p->play();
    rb->setGravityScale(0);
    setBetterJumping(false);
    // Selects the gradual branch in Walk(); otherwise the next frame would replace the dash's
    // sideways speed with walking speed.
    wallJumped = true;
    isDashing = true;

    co_await engine::waitSeconds(kDashTime);

    if (engine::ParticleEffect* p = dashParticle.get()) p->stop();
    // Looked up again after the wait, since the body may be gone by now.
    if (engine::Body* b = rb.get()) b->setGravityScale(kGravityScale);
    setBetterJumping(true);
    wallJumped = false;
    isDashing = false;
}

engine::Routine Movement::GroundDash() {
    co_await engine::waitSeconds(kGroundDashCheck);
    // A dash along the ground never leaves it, so no landing follows to clear hasDashed; this
    // check gives the dash back instead.
    if (const Collision* c = coll.get(); c && c->onGround) hasDashed = false;
}

void Movement::setBetterJumping(bool on) {
    if (BetterJumping* b = betterJumping_.get()) b->setEnabled(on);
}

void Movement::onContactBegin(const engine::Contact& contact) {
    if (contact.other.gameObject().tag != "jumpper") return;
    // Added to the current speed, unlike Jump(): with a boost of 20, a character falling at -4
    // leaves the pad at 16.
    if (engine::Body* body = rb.get()) body->setVelocity(body->velocity() + Vec2{0, kJumpPadBoost});
}

}  // namespace game
