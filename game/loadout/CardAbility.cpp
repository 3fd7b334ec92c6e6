/*
 * Hands EnemyDamaged's static modifiers to the shared adding at stage start.
 */
#include "game/loadout/CardAbility.h"

#include "game/combat/EnemyDamaged.h"

namespace game {

void CardAbility::onStart() {
    using E = EnemyDamaged;
    addTo({E::DmgCard, E::CritRate, E::critDmg, E::Dodge});
}

}  // namespace game
