#pragma once
// The card screen: a toggle per card, each bound to that card's button, and an
// equipped marker per card. A toggle unequips an equipped card (locked or not), or
// equips an unlocked one while fewer than three are equipped; each change is saved.
// The limit reads the stored count, never a count of the flags. 0.2 s of game time
// after the screen starts, when the hub has loaded the save file, the markers of the
// equipped cards are shown.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class cardChoose : public engine::Component {
public:
    // Progress registers: equipped, how many equipped, unlocked (only the loot boxes
    // unlock).
    static inline bool IsPressdBig = false, IsPressdFall = false, IsPressdMrlucky = false,
                       IsPressdOX = false, IsPressdProtein = false, IsPressdRuleBreaker = false,
                       IsPressdSense = false, IsPressdThanderbolt = false,
                       IsPressdUnBreakable = false, IsPressdWorthLess = false;
    static inline int NoOfEquipedCard = 0;
    static inline bool IsUnlockBig = false, IsUnlockFall = false, IsUnlockMrlucky = false,
                       IsUnlockOX = false, IsUnlockProtein = false, IsUnlockRuleBreaker = false,
                       IsUnlockSense = false, IsUnlockThanderbolt = false,
                       IsUnlockUnBreakable = false, IsUnlockWorthLess = false;

    static constexpr int kMaxEquipped = 3;

    engine::Ref<engine::GameObject> BigEQ, FallEQ, SenseEQ, ThanderboltEQ, OXEQ, ProteinEQ,
        MrluckyEQ, UnBreakableEQ, RuleBreakerEQ, WorthLessEQ;

    void Big();
    void Fall();
    void Sense();
    void Thanderbolt();
    void OX();
    void Protein();
    void Mrlucky();
    void UnBreakable();
    void RuleBreaker();
    void WorthLess();

    void onStart() override;

    struct Card;  // one row of the card table (cardChoose.cpp)

private:
    void toggle(const Card& card);
    void save(const Card& card);
    engine::Routine check();
};

}  // namespace game
