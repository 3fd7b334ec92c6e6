/*
 * Adds a card's enabled bonuses to modifiers held by reference, so the sums land in the caller's
 * variables.
 */
#include "game/loadout/cardBonus.h"

#include <algorithm>
#include <limits>

namespace game {

int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only operands of the same sign can overflow, so b's sign tells which limit was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

float boundedBonusAdd(float a, float b) {
    constexpr float bound = CardBonusFields::kMaxMultiplierBonus;
    // For example, 999.5 + 2 gives 1000.
    return std::clamp(a + b, -bound, bound);
}

void CardBonusFields::addTo(CardModifiers to) const {
    if (ApplyDmg) to.DmgCard = boundedBonusAdd(to.DmgCard, Dmg);
    if (ApplyCritRate) to.CritRate = saturatingAdd(to.CritRate, CritRate);
    if (ApplyCritDmg) to.critDmg = boundedBonusAdd(to.critDmg, critDmg);
    if (ApplyDodge) to.Dodge = saturatingAdd(to.Dodge, Dodge);
}

}  // namespace game
