/*
 * Looks up the health bar once at the start and passes each new overlap to a damage rule that
 * fire_breath uses as well.
 */
#include "game/enemies/explosion.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/enemy_moves.h"

namespace game {

void hurtPlayerOnOverlap(engine::Area& other, HealthBarShrink* bar, int dmg) {
    // A stage without a health bar gives a null `bar`, and the overlap then has no effect.
    if (other.gameObject().tag == "Player" && bar) bar->decressDmg(dmg);
}

void explosion::onStart() { healtShrink = findHealthBar(world()); }

void explosion::onOverlapBegin(engine::Area& other) {
    hurtPlayerOnOverlap(other, healtShrink.get(), Dmg);
}

}  // namespace game
