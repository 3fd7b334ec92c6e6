#include "game/pickups/ActchimentColect.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/DamagePopup.h"
#include "game/state/CounterDisplay.h"
#include "game/ui/SoundCue.h"

namespace game {

// The register changes before the pickup asks for its own removal.
void ActchimentColect::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Player") return;
    Actichment::ActichmentAmount += 1;
    jwelSound::Isdo = true;
    const engine::Vec3 at = transform().position();
    DamagePopup::No(at, "+1", "F39100");
    if (ActchimentExpolosion) world().spawn(ActchimentExpolosion.name, at);
    world().remove(gameObject());
}

}  // namespace game
