#pragma once
// The player's health value for one stage. Owned by the health bar; not a component.
//
// From level 2 on, a damage point removes 1 / (level x 0.7) of a point here, so that
// the bar, which shows this value times level x 0.7, loses one shown point per
// damage point. Healing is never scaled.
#include <functional>
#include <vector>

namespace game {

class HealthSystem;

// Handlers told which health system changed (the sender), with no other data.
class HealthEvent {
public:
    using Handler = std::function<void(HealthSystem& sender)>;
    void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void notify(HealthSystem& sender) const {
        for (const auto& h : handlers_) h(sender);
    }

private:
    std::vector<Handler> handlers_;
};

class HealthSystem {
public:
    // Maximum and current health both start at healthAmount.
    explicit HealthSystem(int healthAmount);

    float healthAmount;  // 0 <= healthAmount <= healthAmountMax
    int healthAmountMax;
    HealthEvent OnDamaged;  // after every Damage
    HealthEvent OnHealed;   // after every Heal

    // Lowers health, scaled by the current level (LevelUp.level) from level 2 on;
    // never below 0.
    void Damage(int amount);
    // Raises health by amount, never above the maximum.
    void Heal(int amount);
    // healthAmount / healthAmountMax; 0 for a maximum of 0 or less.
    float GetHealthNormalized() const;
};

}  // namespace game
