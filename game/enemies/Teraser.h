#pragma once
// The treasure chest a boss leaves: the character's collecting area ("Collect")
// opens it. A roll of 1..15 picks the prize (Omz on 10 of the 15), which is added to
// its register and named in a popup at the chest; the chest is used up. The state
// hub saves the registers later.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class Teraser : public engine::Component {
public:
    int rand = 0;                              // the last roll
    engine::Ref<HealthBarShrink> healtShrink;  // found; a chest hurts nobody

    void onStart() override;
    void onOverlapBegin(engine::Area& other) override;
};

}  // namespace game
