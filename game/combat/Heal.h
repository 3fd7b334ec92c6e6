#pragma once
// A healing pickup: when the character's collecting area ("Collect") touches it, it
// heals 20, pops "+20" in red and is gone.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class Heal : public engine::Component {
public:
    engine::Ref<HealthBarShrink> healtShrink;  // found before the first frame

    void onStart() override;
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
