#pragma once
// Fire breath: the character ("Player") stepping into it loses Dmg. It stays.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class fire_breath : public engine::Component {
public:
    int Dmg = 0;
    engine::Ref<HealthBarShrink> healtShrink;

    void onStart() override;
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
