#pragma once
// A card's bonus against bosses, added to BossDamgad's card modifiers when it starts
// (see cardBonus.h).
#include "game/loadout/cardBonus.h"

namespace game {

class Card_Ability_Bosses : public CardBonusFields {
public:
    void onStart() override;
};

}  // namespace game
