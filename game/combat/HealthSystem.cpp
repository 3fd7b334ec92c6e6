/*
 * Keeps the health value, stopping at 0 in Damage and at the maximum in Heal. Both notify their
 * subscribers only after the new value is in place, so a handler that calls GetHealthNormalized
 * sees the result.
 */
#include "game/combat/HealthSystem.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/log.h"
#include "game/stages/LevelUp.h"

namespace game {

HealthSystem::HealthSystem(int healthAmount)
    : healthAmount(static_cast<float>(healthAmount)), healthAmountMax(healthAmount) {}

void HealthSystem::Damage(int amount) {
    const int level = LevelUp::level;
    if (level < 2) {
        healthAmount -= static_cast<float>(amount);
    } else {
        // Single precision on purpose: the shown figures (109 after a hit of 30 at
        // level 2) come out of exactly this rounding.
        const float scaled = static_cast<float>(amount) / (static_cast<float>(level) * 0.7f);
        // A hit of 30 at level 2 takes 30 / 1.4, about 21.43, from the stored health; the log line
        // shows the whole part, 21.
        healthAmount -= scaled;
        char buf[24];
        auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(scaled)).ptr;
        engine::Log::info(std::string_view(buf, static_cast<size_t>(end - buf)));
    }
    if (healthAmount < 0) healthAmount = 0;
    OnDamaged.notify(*this);
}

void HealthSystem::Heal(int amount) {
    healthAmount =
        std::min(healthAmount + static_cast<float>(amount), static_cast<float>(healthAmountMax));
    OnHealed.notify(*this);
}

float HealthSystem::GetHealthNormalized() const {
    // Avoids a division by zero; the bar then reads as empty.
    if (healthAmountMax <= 0) return 0;
    return healthAmount / static_cast<float>(healthAmountMax);
}

}  // namespace game
