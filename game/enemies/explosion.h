#pragma once
// A blast: the character ("Player") caught in it when it goes off, or running into
// it while it lasts, loses Dmg. Its template's timed remover ends it.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class explosion : public engine::Component {
public:
    int Dmg = 0;
    engine::Ref<HealthBarShrink> healtShrink;

    void onStart() override;
    void onOverlapBegin(engine::Area& other) override;
};

// The rule of the blast and the breath: the character starting to overlap loses dmg.
void hurtPlayerOnOverlap(engine::Area& other, HealthBarShrink* bar, int dmg);

}  // namespace game
