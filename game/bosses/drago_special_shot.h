#pragma once
// The dragon's special shot: 1.5 s after it appears it turns into one falling shot
// at its own height, at a random x of the span [Startpoint, endpoint].
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace game {

class drago_special_shot : public engine::Component {
public:
    static constexpr float kDelay = 1.5f;  // seconds

    engine::TemplateRef ShotDown;
    float Startpoint = 0, endpoint = 0;  // world x
    float randx = 0;
    engine::Vec2 Where2Spawn;

    void onStart() override;

private:
    engine::Routine spell();
};

}  // namespace game
