/*
 * Publishes the hub, the counter displays and the progress registers to the engine's type registry
 * under string names. Types come first, with their fields and operations bound by member pointer.
 * The registers then come from the save record's links, so a member added to the saved list is
 * registered here without further code.
 */
#include "engine/core/registry.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "game/state/register.h"
#include "game/state/registerLinks.h"

namespace game {

void registerState(engine::TypeRegistry& r) {
    // The strings are separate from the C++ identifiers: renaming a member leaves its registered
    // name unchanged, and whatever looks it up by name depends on that exact spelling, odd ones
    // included.
    r.add<PlayerState>("PlayerState")
        .field("pfDamagePopup", &PlayerState::pfDamagePopup)
        .field("gameOver", &PlayerState::gameOver)
        .field("RespawnEnemy", &PlayerState::RespawnEnemy)
        .field("PuaseMenu", &PlayerState::PuaseMenu)
        .field("timeBar", &PlayerState::timeBar)
        .field("LoadShots", &PlayerState::LoadShots)
        .op("load", &PlayerState::load)
        .op("loadShots", &PlayerState::loadShots)
        .op("save", &PlayerState::save)
        .op("saveShot", &PlayerState::saveShot)
        .op("saveChar", &PlayerState::saveChar)
        .op("saveCards", &PlayerState::saveCards)
        .op("loseMenu", &PlayerState::loseMenu)
        .op("EverthingDie", &PlayerState::EverthingDie)
        .op("respawn", &PlayerState::respawn)
        .op("Rebeat", &PlayerState::Rebeat)
        .op("everyThingback", &PlayerState::everyThingback);

    r.add<ScoreCoins>("ScoreCoins").field("text", &ScoreCoins::text);
    r.add<OmzAmount>("OmzAmount").field("text", &OmzAmount::text);
    r.add<UniqueKey>("UniqueKey").field("text", &UniqueKey::text);
    r.add<UniqueStar>("UniqueStar").field("text", &UniqueStar::text);
    r.add<Actichment>("Actichment").field("text", &Actichment::text);
    r.add<LegendryBook>("LegendryBook").field("text", &LegendryBook::text);
    r.add<RaraBook>("RaraBook").field("text", &RaraBook::text);
    r.add<BossTicket>("BossTicket").field("text", &BossTicket::text);
    r.add<key>("key").field("text", &key::text);
    r.add<petsCollect>("petsCollect")
        .field("text", &petsCollect::text)
        .field("goal", &petsCollect::goal);

    // The registers the save record holds, in record order, then the one it does not.
    for (const RegisterLink& l : registerLinks()) {
        // At most one of the three pointers is set, so a link registers one value. The always-null
        // member has no register and adds nothing.
        if (l.i) r.classValue(l.registerName, *l.i, true);
        if (l.b) r.classValue(l.registerName, *l.b, true);
        if (l.s) r.classValue(l.registerName, *l.s, true);
    }
    // Written out by hand because no link covers it, so the loop above cannot reach it.
    r.classValue("petsCollect.PetsAmount", petsCollect::PetsAmount, true);
    r.classValue("PlayerState.ps", PlayerState::ps);
}

}  // namespace game
