/*
 * Spawns a batch at a freshly rolled point whenever the game clock has passed a stored time.
 */
#include "game/enemies/undead_Down_shot.h"

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace game {

void undead_Down_shot::onFixedStep() {
    const double clock = world().time().time;
    if (!(clock > nextSpawm)) return;
    // Counted from now, so a late step never causes catch-up drops.
    nextSpawm = static_cast<float>(clock + spawmRate);
    randx = engine::Random::range(Startpoint, endpoint);
    Where2Spawn = {randx, randy};
    if (!ShotDown) return;
    for (int i = 0; i < kShotsPerDrop; ++i) world().spawn(ShotDown.name, Where2Spawn);
}

}  // namespace game
