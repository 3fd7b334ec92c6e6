#pragma once
// A rising spark: it moves along its up direction, the step applied in its own
// rotated axes, and lives 0.5 s from its first frame. It hurts nobody by itself.
#include "engine/core/component.h"

namespace game {

class boss2Enemyshot : public engine::Component {
public:
    static constexpr float kLifetime = 0.5f;  // seconds

    float speed = 0;     // units per second
    float lifetime = 1;  // carried for the scenes; nothing reads it

    void onFrame() override;

private:
    bool removalScheduled_ = false;
};

}  // namespace game
