#include "game/pickups/MoiCollect.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/state/CounterDisplay.h"

namespace game {

// The register changes before the pickup asks for its own removal.
void MoiCollect::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Collect") return;
    if (Effect) world().spawn(Effect.name, transform().position());
    petsCollect::PetsAmount += 1;
    world().remove(gameObject());
}

}  // namespace game
