#pragma once
// A lethal pickup: when the character's collecting area ("Collect") touches it, the
// player takes 1000000 damage (always lethal), DeathEffect bursts where the skull
// was, and the skull is gone.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class deathSkull : public engine::Component {
public:
    engine::TemplateRef DeathEffect;
    engine::Ref<HealthBarShrink> healtShrink;

    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
