#pragma once
// The character's movement controller: walking, jumping, wall grab and slide, dash,
// jump pads. Acts once per displayed frame on the velocity of the character's body;
// physics integrates it in the fixed steps.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Body;
class Joystick;
class ParticleEffect;
}  // namespace engine

namespace game {

class AnimationScript;
class BetterJumping;
class Collision;

class Movement : public engine::Component {
public:
    // This frame's horizontal steering value; the weapon follows it.
    static inline float moveInputs = 0;
    // True while the last frame found ground: the landing step runs once per landing.
    // Class-level, so it survives scene changes.
    static inline bool groundTouch = false;

    // A deflection of the stick at least this far counts as pushed.
    static constexpr float kDeadZone = 0.2f;
    // The gravity scale of the character whenever it is not hanging on a wall.
    static constexpr float kGravityScale = 3;
    static constexpr float kDashTime = 0.3f;          // seconds without gravity and jump bending
    static constexpr float kGroundDashCheck = 0.15f;  // a dash that ends on the ground is back
    static constexpr float kDashDragFrom = 14, kDashDragTime = 0.8f;
    static constexpr float kJumpPadBoost = 30;  // vertical velocity a "jumpper" adds

    // Taken at start: the Collision and Body of this object, the AnimationScript among
    // its children.
    engine::Ref<Collision> coll;
    engine::Ref<engine::Body> rb;
    engine::Ref<AnimationScript> anim;

    float speed = 10;  // walking and climbing speed, units per second
    float jumpForce = 50;
    float slideSpeed = 5;
    float wallJumpLerp = 10;
    float dashSpeed = 20;
    // Off: no walking, wall grab, wall-slide push check or turning. The character's
    // scene sets it.
    bool canMove = false;
    bool wallGrab = false;
    bool wallJumped = false;
    bool wallSlide = false;
    bool isDashing = false;
    bool hasDashed = false;  // a dash was used and is not yet restored
    int side = 1;            // facing: 1 right, -1 left

    engine::Ref<engine::Joystick> joystick;  // without one, the input's stick is read
    engine::Ref<engine::ParticleEffect> dashParticle;
    engine::Ref<engine::ParticleEffect> jumpParticle;
    // Its parent object is mirrored to the side of the wall.
    engine::Ref<engine::ParticleEffect> slideParticle;

    bool IsRight = true;  // the last horizontal direction pushed
    float x = 0;          // this frame's input, each -1, 0 or 1
    float y = 0;

    void onStart() override;
    void onFrame() override;
    // A solid contact with a "jumpper" adds kJumpPadBoost upward.
    void onContactBegin(const engine::Contact& contact) override;

    // The dash touch button: dashes toward (±1, 0.2) unless the dash is spent.
    void DashBtn();

private:
    void Walk(engine::Vec2 dir);
    void Jump();
    void WallSlide();
    void GroundTouch();
    void WallParticle(float vertical);
    void Dash(float dx, float dy);
    engine::Routine DashWait();
    engine::Routine GroundDash();
    void setBetterJumping(bool on);
    void mirrorSlideEffect();

    engine::Ref<BetterJumping> betterJumping_;
};

}  // namespace game
