#include "game/pickups/coinScript.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/DamagePopup.h"
#include "game/state/CounterDisplay.h"

namespace game {

// The register changes before the pickup asks for its own removal.
void coinScript::onOverlapBegin(engine::Area& other) {
    if (other.gameObject().tag != "Collect") return;
    ScoreCoins::CoinsAmount += Amount;
    const engine::Vec3 at = transform().position();
    DamagePopup::No(at, "+" + std::to_string(Amount), "FFB300");
    if (CoinExpolosion) world().spawn(CoinExpolosion.name, at);
    world().remove(gameObject());
}

}  // namespace game
