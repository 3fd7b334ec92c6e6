/*
 * Registers the pickup components so that scenes and templates can name them. Those with a burst
 * effect or an amount expose it as a field; the others are registered by name alone.
 */
#include "engine/core/registry.h"
#include "game/pickups/ActchimentColect.h"
#include "game/pickups/KeyAmount.h"
#include "game/pickups/LegendryBookAmount.h"
#include "game/pickups/MoiCollect.h"
#include "game/pickups/OmzScript.h"
#include "game/pickups/RaraBookAmount.h"
#include "game/pickups/coinScript.h"
#include "game/pickups/register.h"

namespace game {

void registerPickups(engine::TypeRegistry& r) {
    // An object that leaves "Amount" out keeps the member's default of 1; OmzScript below works
    // the same way.
    r.add<coinScript>("coinScript")
        .field("CoinExpolosion", &coinScript::CoinExpolosion)
        .field("Amount", &coinScript::Amount);
    r.add<OmzScript>("OmzScript")
        .field("OmzExpolosion", &OmzScript::OmzExpolosion)
        .field("Amount", &OmzScript::Amount);
    r.add<ActchimentColect>("ActchimentColect")
        .field("ActchimentExpolosion", &ActchimentColect::ActchimentExpolosion);
    // No fields: the amount, a fixed 1, is written in the code and cannot be set from a scene.
    r.add<KeyAmount>("KeyAmount");
    r.add<LegendryBookAmount>("LegendryBookAmount");
    r.add<RaraBookAmount>("RaraBookAmount");
    r.add<MoiCollect>("MoiCollect").field("Effect", &MoiCollect::Effect);
}

}  // namespace game
