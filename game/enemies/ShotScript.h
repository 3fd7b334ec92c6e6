#pragma once
// A straight enemy bullet (moved by its MoveScript). It hurts the character by Dmg on
// a solid contact and bursts; anything else it touches leaves it flying. It lives 4 s
// from its first physics step.
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"

namespace game {

class HealthBarShrink;

class ShotScript : public engine::Component {
public:
    static constexpr float kLifetime = 4.0f;  // seconds

    bool isEnemyShot = false;  // set by the gun that fired it; the rule is the same
    engine::TemplateRef ExploisionEffect;
    int Dmg = 0;
    engine::Ref<HealthBarShrink> healtShrink;

    void onStart() override;
    void onFixedStep() override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    bool removalScheduled_ = false;
};

}  // namespace game
