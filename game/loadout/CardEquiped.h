#pragma once
// In every stage: when the stage starts, shows the stage object of each equipped card
// (hidden in the scene until then), whose card-ability components then add the card's
// bonus. Nothing is hidden.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class CardEquiped : public engine::Component {
public:
    engine::Ref<engine::GameObject> big, fall, Sense, Thanderbolt, OX, Protein, Mrlucky,
        UnBreakable, RuleBreaker, WorthLess;

    void onStart() override;
};

}  // namespace game
