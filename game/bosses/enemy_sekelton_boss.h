#pragma once
// The skeleton boss's running double: it turns to face the character and runs at it;
// within `Distance` it stands and swings ("IsAttack1").
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
}

namespace game {

class enemy_sekelton_boss : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    bool facingRight = true;
    engine::Ref<engine::Animator> animvar;
    float Distance = 0;  // world units
    float speed = 0;     // world units per second

    void onStart() override;
    void onFixedStep() override;
};

}  // namespace game
