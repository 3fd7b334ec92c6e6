/*
 * Sits between the movement code and the character's body. Movement pushes axes, triggers and
 * facing in through the public methods, while setStateParameters() pulls the state flags from
 * Collision and Movement each frame. Each pushed value is kept in a member if the body is not
 * there to take it, and takeBody() ends by replaying those members through handOver().
 */
#include "game/player/AnimationScript.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/sprite_renderer.h"
#include "game/player/Collision.h"
#include "game/player/Movement.h"

namespace game {

void AnimationScript::onStart() {
    coll = gameObject().getComponentInParent<Collision>();
    move = gameObject().getComponentInParent<Movement>();
    const std::string where = gameObject().path() + ": AnimationScript";
    // Only logged: setStateParameters() tests each reference separately, so with one of the two
    // present its flags are still copied.
    if (!coll || !move)
        engine::Log::error(where +
                           " found no Movement and Collision on its object or its "
                           "parents; the state parameters stay unset");
    // Flip() compares this value with a side of 1 or -1. Any other number, such as 0, differs from
    // both, and the sprite would be mirrored whichever way it faces.
    if (flipDir != 1 && flipDir != -1) {
        char got[32];
        std::snprintf(got, sizeof got, "%g", static_cast<double>(flipDir));
        engine::Log::error(where + ".flipDir must be 1 or -1, got " + got);
    }
    startRoutine(takeBody());
}

engine::Routine AnimationScript::takeBody() {
    co_await engine::waitSeconds(kBodyLookupDelay);
    anim = gameObject().getComponentInChildren<engine::Animator>();
    sr = gameObject().getComponentInChildren<engine::SpriteRenderer>();
    const std::string where = gameObject().path() + ": AnimationScript found no ";
    if (!anim) engine::Log::error(where + "Animator among its children");
    if (!sr) engine::Log::error(where + "SpriteRenderer among its children");
    handOver();
}

void AnimationScript::handOver() {
    // Done before the animator test, so a body with a sprite but no animator still gets its
    // facing.
    if (engine::SpriteRenderer* s = sr.get(); s && flipped_) s->flipX = *flipped_;
    engine::Animator* a = anim.get();
    if (!a) return;
    // The set flag tells axes that were really handed in from the zeros the struct starts with.
    if (axes_.set) SetHorizontalMovement(axes_.x, axes_.y, axes_.yVel);
    for (const std::string& t : triggers_) a->setTrigger(t);
    // Cleared once delivered, so a trigger is not fired a second time.
    triggers_.clear();
    setStateParameters();
}

void AnimationScript::onFrame() { setStateParameters(); }

void AnimationScript::setStateParameters() {
    engine::Animator* a = anim.get();
    if (!a) return;
    if (const Collision* c = coll.get()) {
        a->setBool("onGround", c->onGround);
        a->setBool("onWall", c->onWall);
        a->setBool("onRightWall", c->onRightWall);
    }
    if (const Movement* m = move.get()) {
        a->setBool("wallGrab", m->wallGrab);
        a->setBool("wallSlide", m->wallSlide);
        a->setBool("canMove", m->canMove);
        a->setBool("isDashing", m->isDashing);
    }
}

void AnimationScript::SetHorizontalMovement(float x, float y, float yVel) {
    // Stored even when an animator is present; handOver() reads the latest values from here.
    axes_ = {x, y, yVel, true};
    if (engine::Animator* a = anim.get()) {
        a->setFloat("HorizontalAxis", x);
        a->setFloat("VerticalAxis", y);
        a->setFloat("VerticalVelocity", yVel);
    }
}

void AnimationScript::SetTrigger(const std::string& trigger) {
    if (engine::Animator* a = anim.get()) {
        a->setTrigger(trigger);
        return;
    }
    // A trigger is a flag until the animator uses it: firing it twice is firing it
    // once, so the list stays as short as the set of names.
    if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end())
        triggers_.push_back(trigger);
}

void AnimationScript::Flip(int side) {
    // A facing that is still unknown counts as not mirrored.
    const bool mirrored = spriteFlipped().value_or(false);
    if (const Movement* m = move.get(); m && (m->wallGrab || m->wallSlide)) {
        // On a wall, a request for the side already shown ends here: side 1 with an unmirrored
        // sprite, or side -1 with a mirrored one.
        if ((side == 1 && !mirrored) || (side == -1 && mirrored)) return;
    }
    // With flipDir 1, side -1 gives true and the sprite is mirrored; with flipDir -1, the same
    // side gives false, since the art already faces that way.
    const bool want = flipDir != static_cast<float>(side);
    flipped_ = want;
    if (engine::SpriteRenderer* s = sr.get()) s->flipX = want;
}

std::optional<bool> AnimationScript::spriteFlipped() const {
    // The live sprite wins over the remembered request, so a flip made elsewhere is seen too.
    if (const engine::SpriteRenderer* s = sr.get()) return s->flipX;
    return flipped_;
}

}  // namespace game
