/*
 * Swaps the object for its blast on a matching overlap; the removed() test keeps a further overlap
 * from spawning a second.
 */
#include "game/enemies/Dynamite.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"

namespace game {

void Dynamite::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Collect" || gameObject().removed()) return;
    if (Expolosion) world().spawn(Expolosion.name, transform().position());
    world().remove(gameObject());
}

}  // namespace game
