#pragma once
// The player's health bar, on the stage's object named "healthbar" (one per stage).
// Every source of damage or healing goes through decressDmg and heal. From level 2
// on the number shows the health scaled by level x 0.7. When the shown health
// reaches 0 the bar runs the death sequence, once: it clears the stage through the
// hub, spawns Death_Effect where the character is, shows gameOver and removes the
// character 0.1 s later.
//
// Its widgets are children found by name when it is created: "bar" and
// "damagedBar" (Images) and "healthAmount" (a TextLabel).
#include <optional>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/combat/HealthSystem.h"

namespace game {

class HealthBarShrink : public engine::Component {
public:
    // Seconds the trailing bar waits after a hit before it shrinks.
    static constexpr float DAMAGED_HEALTH_SHRINK_TIMER_MAX = 0.6f;

    engine::Ref<engine::Image> barImage;
    engine::Ref<engine::Image> damagedBarImage;  // the trailing bar behind barImage
    engine::Ref<engine::TextLabel> healthText;
    // Counts down in seconds; while it is 0 or more the trailing bar holds still.
    float damagedHealthShrinkTimer = 0;
    std::optional<HealthSystem> healthSystem;  // made before the first frame

    int healthAmount = 100;  // base maximum health
    float health = 0;        // the health as shown (scaled from level 2 on)
    engine::Ref<engine::GameObject> gameOver;
    engine::Ref<engine::GameObject> Player;
    engine::TemplateRef Death_Effect;

    void decressDmg(int dmg);
    // Heals and refreshes the number at once.
    void heal(int healing);

    void onCreated() override;
    void onStart() override;
    void onFrame() override;

    bool deathRan() const { return deathRan_; }

private:
    // The bar's fill, or the normalised health when the scene gave no bar.
    float barFill() const;
    void refreshNumber();
    void die();

    bool deathRan_ = false;
};

}  // namespace game
