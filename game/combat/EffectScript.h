#pragma once
// Plays a collecting effect and sound when its object bumps into a coin (a physical
// contact with an object tagged "coin"). The effect is removed 2 s later.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace game {

class EffectScript : public engine::Component {
public:
    engine::TemplateRef CoinEffect;
    engine::Ref<engine::AudioSource> adio;  // on its own object, taken before the first frame

    void onStart() override;
    void onContactBegin(const engine::Contact& contact) override;
};

}  // namespace game
