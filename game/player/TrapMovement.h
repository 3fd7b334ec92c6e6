#pragma once
// The simpler character of the trap stages: walks with momentum, and jumps with a
// buffered press (a press shortly before landing still counts), a grace time after
// leaving the ground, and a cut jump when the button is let go while rising.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Animator;
class Body;
class Joystick;
}  // namespace engine

namespace game {

class TrapMovement : public engine::Component {
public:
    static constexpr float kJumpPadBoost = 20;  // vertical velocity a "jumpper" adds

    engine::LayerMask lmWalls;  // what the ground probe finds
    float fJumpVelocity = 5;
    engine::Ref<engine::Body> rigid;  // the body of this object, taken at start
    float fJumpPressedRemember = 0;   // seconds a jump press is still honoured
    float fJumpPressedRememberTime = 0.2f;
    float fGroundedRemember = 0;  // seconds the character still counts as grounded
    float fGroundedRememberTime = 0.25f;
    engine::Ref<engine::Animator> anim;
    float fCutJumpHeight = 0.5f;  // factor on the upward velocity of a cut jump
    float speed = 10;
    bool facingRight = true;
    engine::Ref<engine::Joystick> joystick;  // without one, the input's stick is read
    float x = 0;                             // this frame's input: -1, 0 or 1

    void onStart() override;
    void onFrame() override;
    void onContactBegin(const engine::Contact& contact) override;
};

}  // namespace game
