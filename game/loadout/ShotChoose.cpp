/*
 * Ties each shot's name, unlock flag and marker together in one table, which every path goes
 * through. A button calls select, which looks the name up, sets the weapon's and the screen's
 * static names, then lets IsEQuiped move the marker and save. The delayed check at start takes the
 * same path with the stored name.
 */
#include "game/loadout/ShotChoose.h"

#include <array>

#include "game/combat/wepn.h"
#include "game/loadout/loadoutChoice.h"
#include "game/state/PlayerState.h"

namespace game {

namespace {

using S = ShotChoose;

// In the order the screen is checked: "Base" first.
const std::array<LoadoutChoice<S>, 14> kShots{{
    {"Base", nullptr, &S::baseEQ},
    {"BlackHole", &S::IsUnlockBlackHole, &S::balckaHoleEQ},
    {"Forzen", &S::IsUnlockForzen, &S::ForzenEQ},
    {"Ice", &S::IsUnlockIce, &S::IceEQ},
    {"lighting", &S::IsUnlocklighting, &S::lightingEQ},
    {"LightingT", &S::IsUnlockLightingT, &S::lightingtEQ},
    {"Nova", &S::IsUnlockNova, &S::novaEQ},
    {"Nuke", &S::IsUnlockNuke, &S::nukeEQ},
    {"Plasma", &S::IsUnlockPlasma, &S::plasmeEQ},
    {"Proton", &S::IsUnlockProton, &S::ProtionEQ},
    {"Rocke", &S::IsUnlockRocke, &S::RockEQ},
    {"Sniper", &S::IsUnlockSniper, &S::SniperEQ},
    {"Soul", &S::IsUnlockSoul, &S::SoulEQ},
    {"Spike", &S::IsUnlockSpike, &S::SpikeEQ},
}};

}  // namespace

void ShotChoose::Base() { select("Base"); }
void ShotChoose::BlackHole() { select("BlackHole"); }
void ShotChoose::Forzen() { select("Forzen"); }
void ShotChoose::Ice() { select("Ice"); }
void ShotChoose::lighting() { select("lighting"); }
void ShotChoose::LightingT() { select("LightingT"); }
void ShotChoose::Nova() { select("Nova"); }
void ShotChoose::Nuke() { select("Nuke"); }
void ShotChoose::Plasma() { select("Plasma"); }
void ShotChoose::Proton() { select("Proton"); }
void ShotChoose::Rocke() { select("Rocke"); }
void ShotChoose::Sniper() { select("Sniper"); }
void ShotChoose::Soul() { select("Soul"); }
void ShotChoose::Spike() { select("Spike"); }

// A locked shot's button does nothing at all: no change, no save.
void ShotChoose::select(std::string_view name) {
    const LoadoutChoice<S>* shot = equippable<S>(kShots, name);
    if (!shot) return;
    // Both names are taken from the table row, not from the argument, which may be a view of
    // IsEquiped itself when check() calls.
    wepn::shotName = shot->name;
    IsEquiped = shot->name;
    IsEQuiped();
}

void ShotChoose::IsEQuiped() {
    // Stops before the save when IsEquiped matches no row, so an unknown name is not written out.
    if (!showOnly<S>(*this, kShots, IsEquiped)) return;
    // Without a hub the marker has still moved, but nothing is saved.
    if (PlayerState* hub = PlayerState::ps.get()) hub->saveShot();
}

void ShotChoose::onStart() {
    reportUnset<S>(*this, kShots, "ShotChoose");
    startRoutine(check());
}

engine::Routine ShotChoose::check() {
    co_await engine::waitSeconds(kRecheckDelay);
    // Going through select tests the unlock flag again and also sets wepn::shotName, which showing
    // the marker alone would not do.
    select(IsEquiped);
}

}  // namespace game
