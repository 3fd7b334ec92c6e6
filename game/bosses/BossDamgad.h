#pragma once
// Damage to bosses, with the card modifiers against bosses.
#include "engine/core/component.h"

namespace game {

class BossDamgad : public engine::Component {
public:
    static inline float DmgCard = 0;
    static inline float critDmg = 0;
    static inline int CritRate = 0;
    static inline int Dodge = 0;
};

}  // namespace game
