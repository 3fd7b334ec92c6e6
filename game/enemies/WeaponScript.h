#pragma once
// The ordinary enemy gun. It fires only while the class-wide gate `Shot` is open
// and its own `Do` switch is on (set in the scene).
#include "game/enemies/EnemyGun.h"

namespace game {

class WeaponScript : public EnemyGun {
public:
    // Shared by every WeaponScript; the gunner enemy and the bosses open and close it.
    // Starts closed and keeps its value across scenes.
    static inline bool Shot = false;

    bool Do = false;

protected:
    bool mayFire() const override { return Shot && Do; }
};

}  // namespace game
