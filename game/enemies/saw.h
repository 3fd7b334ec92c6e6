#pragma once
// A saw: the character's collecting area ("Collect") running into it costs 30 health,
// shows "-60" and uses the saw up.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class saw : public engine::Component {
public:
    static constexpr int kDamage = 30;

    engine::Ref<HealthBarShrink> healtShrink;

    void onStart() override;
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
