/*
 * Once a drop is due, rolls the spot and the pool index, then hands the bar's value to the
 * subclass's drop(), which calls back into one of the pools. The pools read only the rolled
 * members, so the rolls must come first.
 */
#include "game/bosses/ArenaSpawner.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"

namespace game {

void ArenaSpawner::onFrame() {
    const double now = world().time().time;
    if (now <= nextSpawm) return;
    // Counted from this frame and not from the missed due time, so a long frame gives one drop and
    // no burst.
    nextSpawm = static_cast<float>(now) + spawmRate;
    randx = engine::Random::range(left(), right());
    WhatToSpawm = engine::Random::range(1, 5);
    Where2Spawn = {randx, transform().position().y};
    const engine::Slider* bar = Boss_Hp.get();
    drop(bar ? bar->value() : 0);
}

void ArenaSpawner::spawnAt(const engine::TemplateRef& what) {
    if (what) world().spawn(what.name, Where2Spawn);
}

void ArenaSpawner::spawnFirstPool() {
    const engine::TemplateRef* pool[] = {&enemy1, &enemy2, &enemy3, &enemy4};
    if (WhatToSpawm >= 1 && WhatToSpawm <= 4) spawnAt(*pool[WhatToSpawm - 1]);
}

void ArenaSpawner::spawnSecondPool() {
    const engine::TemplateRef* pool[] = {&enemR1, &enemR2, &enemR3, &enemR4, &enemR5};
    // Needs a roll of 1 to 5, which onFrame() makes before each drop().
    spawnAt(*pool[WhatToSpawm - 1]);
}

}  // namespace game
