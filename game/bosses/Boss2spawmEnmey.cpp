/*
 * Picks the pool by the bar: exactly 7000 still takes the first.
 */
#include "game/bosses/Boss2spawmEnmey.h"

namespace game {

void Boss2spawmEnmey::drop(float v) {
    if (v >= kSecondPoolBelow)
        spawnFirstPool();
    else
        spawnSecondPool();
}

}  // namespace game
