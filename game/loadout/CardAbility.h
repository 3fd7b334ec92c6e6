#pragma once
// A card's bonus against ordinary enemies, added to EnemyDamaged's card modifiers when
// it starts (see cardBonus.h).
#include "game/loadout/cardBonus.h"

namespace game {

class CardAbility : public CardBonusFields {
public:
    void onStart() override;
};

}  // namespace game
