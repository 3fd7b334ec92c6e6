#pragma once
// A walker that closes in on the character in a straight line (ignoring ground and
// gravity) and stops to attack once it is nearer than `Distance`. Its drawing faces
// left and is mirrored to face the character. It removes itself once the character
// is gone.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/animator.h"

namespace game {

class enemyFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  // the character, found before the first step
    bool facingRight = true;
    engine::Ref<engine::Animator> anim;  // its own when the scene names none
    float Distance = 0;                  // attack range
    bool applyShot = false;              // show ShotPoint while attacking
    engine::Ref<engine::GameObject> ShotPoint;
    float speed = 3;                // units per second
    bool applyAtkAnimation = true;  // without it the pose and ShotPoint never change

    void onStart() override;
    void onFixedStep() override;
};

}  // namespace game
