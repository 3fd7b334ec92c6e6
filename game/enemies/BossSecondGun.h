#pragma once
// The bosses' second gun (the component SpecialWepnScript), under a gate of its own
// and without a per-gun switch.
#include "game/enemies/EnemyGun.h"

namespace game {

class SpecialWepnScript : public EnemyGun {
public:
    // Shared by every SpecialWepnScript; starts closed, keeps its value across scenes.
    static inline bool Shot = false;

protected:
    bool mayFire() const override { return Shot; }
};

}  // namespace game
