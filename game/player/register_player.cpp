/*
 * Describes the player components to the type registry, tying each text name to a data member or a
 * method. The names are plain strings, so the compiler cannot check them against the data that
 * uses them: renaming one means changing that data too. References a component takes for itself at
 * start, such as TrapMovement::rigid, have no entry here. Values shared by a whole class are added
 * last.
 */
#include "engine/core/registry.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/particle_effect.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/ui/joystick.h"
#include "game/player/AnimationScript.h"
#include "game/player/BetterJumping.h"
#include "game/player/Collision.h"
#include "game/player/MoveScript.h"
#include "game/player/Movement.h"
#include "game/player/PlayerGravty.h"
#include "game/player/TrapMovement.h"
#include "game/player/register.h"

namespace game {

void registerPlayer(engine::TypeRegistry& r) {
    r.add<Collision>("Collision")
        .field("groundLayer", &Collision::groundLayer)
        .field("onGround", &Collision::onGround)
        .field("onWall", &Collision::onWall)
        .field("onRightWall", &Collision::onRightWall)
        .field("onLeftWall", &Collision::onLeftWall)
        .field("wallSide", &Collision::wallSide)
        .field("collisionRadius", &Collision::collisionRadius)
        .field("bottomOffset", &Collision::bottomOffset)
        .field("rightOffset", &Collision::rightOffset)
        .field("leftOffset", &Collision::leftOffset);

    // Besides the tuning numbers this exposes running state such as isDashing and hasDashed.
    // canMove defaults to false, so a character whose data leaves it out cannot walk.
    r.add<Movement>("Movement")
        .field("speed", &Movement::speed)
        .field("jumpForce", &Movement::jumpForce)
        .field("slideSpeed", &Movement::slideSpeed)
        .field("wallJumpLerp", &Movement::wallJumpLerp)
        .field("dashSpeed", &Movement::dashSpeed)
        .field("canMove", &Movement::canMove)
        .field("wallGrab", &Movement::wallGrab)
        .field("wallJumped", &Movement::wallJumped)
        .field("wallSlide", &Movement::wallSlide)
        .field("isDashing", &Movement::isDashing)
        .field("hasDashed", &Movement::hasDashed)
        .field("side", &Movement::side)
        .field("joystick", &Movement::joystick)
        .field("dashParticle", &Movement::dashParticle)
        .field("jumpParticle", &Movement::jumpParticle)
        .field("slideParticle", &Movement::slideParticle)
        .field("IsRight", &Movement::IsRight)
        .field("x", &Movement::x)
        .field("y", &Movement::y)
        .op("DashBtn", &Movement::DashBtn);

    r.add<BetterJumping>("BetterJumping")
        .field("fallMultiplier", &BetterJumping::fallMultiplier)
        .field("lowJumpMultiplier", &BetterJumping::lowJumpMultiplier);

    // field ties a name to a data member, op to a method that can be called by name.
    r.add<AnimationScript>("AnimationScript")
        .field("flipDir", &AnimationScript::flipDir)
        .op("SetTrigger", &AnimationScript::SetTrigger)
        .op("Flip", &AnimationScript::Flip);

    // lmWalls is read through the LayerMask codec, as layer names; if it is left out the mask is
    // 0, with no layer for the ground probe to find. The two Remember fields are running
    // countdowns, and the two RememberTime fields are the lengths they are refilled to.
    r.add<TrapMovement>("TrapMovement")
        .field("lmWalls", &TrapMovement::lmWalls)
        .field("fJumpVelocity", &TrapMovement::fJumpVelocity)
        .field("fJumpPressedRemember", &TrapMovement::fJumpPressedRemember)
        .field("fJumpPressedRememberTime", &TrapMovement::fJumpPressedRememberTime)
        .field("fGroundedRemember", &TrapMovement::fGroundedRemember)
        .field("fGroundedRememberTime", &TrapMovement::fGroundedRememberTime)
        .field("anim", &TrapMovement::anim)
        .field("fCutJumpHeight", &TrapMovement::fCutJumpHeight)
        .field("speed", &TrapMovement::speed)
        .field("facingRight", &TrapMovement::facingRight)
        .field("joystick", &TrapMovement::joystick)
        .field("x", &TrapMovement::x);

    r.add<MoveScript>("MoveScript")
        .field("speed", &MoveScript::speed)
        .field("direction", &MoveScript::direction)
        .field("movement", &MoveScript::movement);

    // top only records the turn. Data that starts it as true must also hold the object and its
    // gravity already turned, because the next press sets the angle to 0 and negates whatever
    // gravity scale it finds.
    r.add<PlayerGravty>("PlayerGravty").field("top", &PlayerGravty::top);

    // Static members belong to no single object, so they are passed directly, and the class name
    // is written into the text name.
    r.classValue("Movement.moveInputs", Movement::moveInputs);
    r.classValue("Movement.groundTouch", Movement::groundTouch);
}

}  // namespace game
