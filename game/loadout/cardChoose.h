#pragma once
// The cards: unlocked, equipped (at most three), how many equipped.
#include "engine/core/component.h"

namespace game {

class cardChoose : public engine::Component {
public:
    static inline bool IsPressdBig = false, IsPressdFall = false, IsPressdMrlucky = false,
                       IsPressdOX = false, IsPressdProtein = false, IsPressdRuleBreaker = false,
                       IsPressdSense = false, IsPressdThanderbolt = false,
                       IsPressdUnBreakable = false, IsPressdWorthLess = false;
    static inline int NoOfEquipedCard = 0;
    static inline bool IsUnlockBig = false, IsUnlockFall = false, IsUnlockMrlucky = false,
                       IsUnlockOX = false, IsUnlockProtein = false, IsUnlockRuleBreaker = false,
                       IsUnlockSense = false, IsUnlockThanderbolt = false,
                       IsUnlockUnBreakable = false, IsUnlockWorthLess = false;
};

}  // namespace game
