#pragma once
// A homing mover: every frame it closes in on the character by speed x frame time,
// and removes itself once the character is gone.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class followPlayer : public engine::Component {
public:
    float speed = 0;  // units per second
    engine::Ref<engine::GameObject> target;

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
