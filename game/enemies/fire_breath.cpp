/*
 * Finds the health bar at the start and leaves each overlap to hurtPlayerOnOverlap, so breath and
 * blast follow one damage rule.
 */
#include "game/enemies/fire_breath.h"

#include "engine/core/world.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/enemy_moves.h"
#include "game/enemies/explosion.h"

namespace game {

void fire_breath::onStart() { healtShrink = findHealthBar(world()); }

void fire_breath::onOverlapBegin(engine::Area& other) {
    hurtPlayerOnOverlap(other, healtShrink.get(), Dmg);
}

}  // namespace game
