#pragma once
// The emoji boss's end: once its hit-point bar reads 0 or less, the object bursts
// into its explosion 3 seconds later and is gone.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace engine {
class Slider;
}

namespace game {

class EmoijBossDestoy : public engine::Component {
public:
    static constexpr float kDelay = 3;  // seconds from an empty bar to the explosion

    engine::Ref<engine::Slider> Boss_Hp;
    engine::TemplateRef Explosion;

    void onFixedStep() override;

private:
    engine::Routine explode();
    bool started_ = false;
};

}  // namespace game
