#include "game/pickups/RaraBookAmount.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/DamagePopup.h"
#include "game/state/CounterDisplay.h"
#include "game/ui/SoundCue.h"

namespace game {

// The register changes before the pickup asks for its own removal.
void RaraBookAmount::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Collect") return;
    RaraBook::RaraBookAmount += 1;
    jwelSound::Isdo = true;
    DamagePopup::No(transform().position(), "+1", "672C1F");
    world().remove(gameObject());
}

}  // namespace game
