#pragma once
// A bursting body: on any solid contact it bursts into destroyEffect, hurting the
// character by Dmg when they were what it touched.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class EmojiEnemy : public engine::Component {
public:
    engine::TemplateRef destroyEffect;
    engine::Ref<HealthBarShrink> healtShrink;  // found before the first frame if not given
    int Dmg = 0;

    void onStart() override;
    void onContactBegin(const engine::Contact& contact) override;
};

// Bursts `self` into `effect`, hurting the character by dmg when `other` is them.
void burstOnContact(engine::Component& self, const engine::Contact& contact,
                    const engine::TemplateRef& effect, HealthBarShrink* bar, int dmg);

}  // namespace game
