/*
 * Passes BossDamgad's static modifiers by reference, in CardModifiers' field order, to addTo.
 */
#include "game/loadout/Card_Ability_Bosses.h"

#include "game/bosses/BossDamgad.h"

namespace game {

void Card_Ability_Bosses::onStart() {
    using B = BossDamgad;
    addTo({B::DmgCard, B::CritRate, B::critDmg, B::Dodge});
}

}  // namespace game
