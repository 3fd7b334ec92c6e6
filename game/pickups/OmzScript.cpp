#include "game/pickups/OmzScript.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/DamagePopup.h"
#include "game/state/CounterDisplay.h"

namespace game {

// The register changes before the pickup asks for its own removal.
void OmzScript::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Collect") return;
    OmzAmount::OMZAmount += Amount;
    const engine::Vec3 at = transform().position();
    if (OmzExpolosion) world().spawn(OmzExpolosion.name, at);
    DamagePopup::No(at, "+" + std::to_string(Amount), "00DBFF");
    world().remove(gameObject());
}

}  // namespace game
