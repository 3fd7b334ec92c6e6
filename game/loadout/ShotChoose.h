#pragma once
// The shot collection: which shot types are unlocked and which is equipped.
#include <string>

#include "engine/core/component.h"

namespace game {

class ShotChoose : public engine::Component {
public:
    static inline bool IsUnlockBlackHole = false, IsUnlockForzen = false, IsUnlocklighting = false,
                       IsUnlockLightingT = false, IsUnlockNova = false, IsUnlockNuke = false,
                       IsUnlockPlasma = false, IsUnlockProton = false, IsUnlockRocke = false,
                       IsUnlockSniper = false, IsUnlockSoul = false, IsUnlockSpike = false,
                       IsUnlockIce = false;
    static inline std::string IsEquiped = "Base";  // name of the equipped shot type
};

}  // namespace game
