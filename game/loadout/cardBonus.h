#pragma once
// The fields and the adding that the two card-ability components share. A card object
// carries one of each: CardAbility adds the card's bonus to the modifiers against
// ordinary enemies (EnemyDamaged), Card_Ability_Bosses to those against bosses
// (BossDamgad), every time the component starts, that is once in every stage whose
// card object is shown. The modifiers only ever grow over a run of the game.
//
// Every sum saturates: the whole-number chances stay inside int, and the two
// multiplier bonuses inside +-kMaxMultiplierBonus, so that a hit's damage (a roll
// below 200, times 1 + DmgCard, times 2 + critDmg when critical) always fits an int,
// however many stages were started.
#include "engine/core/component.h"

namespace game {

struct CardModifiers {
    float& DmgCard;
    int& CritRate;
    float& critDmg;
    int& Dodge;
};

class CardBonusFields : public engine::Component {
public:
    static constexpr float kMaxMultiplierBonus = 1000;

    bool ApplyDmg = false, ApplyCritRate = false, ApplyCritDmg = false, ApplyDodge = false;
    float Dmg = 0;      // added to DmgCard
    int CritRate = 0;   // added to CritRate, percent
    float critDmg = 0;  // added to critDmg
    int Dodge = 0;      // added to Dodge, percent

protected:
    void addTo(CardModifiers to) const;
};

// a + b, kept inside the range of int.
int saturatingAdd(int a, int b);
// a + b, kept inside +-CardBonusFields::kMaxMultiplierBonus.
float boundedBonusAdd(float a, float b);

}  // namespace game
