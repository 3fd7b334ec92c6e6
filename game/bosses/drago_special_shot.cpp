/*
 * Runs a single one-time routine: wait, pick the x, spawn there, then remove its own object, which
 * also happens when no ShotDown template is set.
 */
#include "game/bosses/drago_special_shot.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace game {

void drago_special_shot::onStart() { startRoutine(spell()); }

engine::Routine drago_special_shot::spell() {
    co_await engine::waitSeconds(kDelay);
    randx = engine::Random::range(Startpoint, endpoint);
    Where2Spawn = {randx, transform().position().y};
    if (ShotDown) world().spawn(ShotDown.name, Where2Spawn);
    world().remove(gameObject());
}

}  // namespace game
