#pragma once
// A walker that closes in on the character every frame and takes its spell-less
// attack pose ("IsAttack") once nearer than `Distance`. It turns by rotation.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/gfx/animator.h"

namespace game {

class undead_attack : public engine::Component {
public:
    bool facingRight = true;
    engine::Ref<engine::GameObject> target;  // found before the first frame
    engine::Ref<engine::Animator> animvar;   // its own when the scene names none
    float Distance = 0;
    float speed = 0;

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
