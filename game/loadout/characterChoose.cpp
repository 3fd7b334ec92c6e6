/*
 * Turns a button press on the character screen into the equipped character. Each button method
 * passes its name to select(), which looks it up in kCharacters, stores the name in two static
 * strings and calls IsEQuiped() to move the marker and save. The delayed check() sends the stored
 * name down the same path.
 */
#include "game/loadout/characterChoose.h"

#include <array>

#include "game/loadout/charEquip.h"
#include "game/loadout/loadoutChoice.h"
#include "game/state/PlayerState.h"

namespace game {

namespace {

using C = characterChoose;

// Each name must match the literal its button method passes, letter for letter. The second column
// points at the static unlock flag, so an unlock counts from the next press without rebuilding the
// table.
const std::array<LoadoutChoice<C>, 5> kCharacters{{
    {"Base", nullptr, &C::baseEQ},
    {"Banda", &C::IsUnlockbanda, &C::BandaEQ},
    {"Black", &C::IsUnlockBlack, &C::BlackEQ},
    {"Holmes", &C::IsUnlockHolmes, &C::HolmesEQ},
    {"Roi", &C::IsUnlockRoi, &C::RoiEQ},
}};

}  // namespace

void characterChoose::Base() { select("Base"); }
void characterChoose::Banda() { select("Banda"); }
void characterChoose::Black() { select("Black"); }
void characterChoose::Holmes() { select("Holmes"); }
void characterChoose::Roi() { select("Roi"); }

// A locked character's button does nothing at all: no change, no save.
void characterChoose::select(std::string_view name) {
    const LoadoutChoice<C>* character = equippable<C>(kCharacters, name);
    if (!character) return;
    charEquip::CharName = character->name;
    IsEquipedChar = character->name;
    // Has to follow the assignment above, because IsEQuiped() takes the name from IsEquipedChar
    // and not from a parameter.
    IsEQuiped();
}

void characterChoose::IsEQuiped() {
    if (!showOnly<C>(*this, kCharacters, IsEquipedChar)) return;
    // Without a PlayerState the marker has still moved, but nothing is saved.
    if (PlayerState* hub = PlayerState::ps.get()) hub->saveChar();
}

void characterChoose::onStart() {
    reportUnset<C>(*this, kCharacters, "characterChoose");
    startRoutine(check());
}

engine::Routine characterChoose::check() {
    co_await engine::waitSeconds(kRecheckDelay);
    // Goes through the unlock test again: a stored name that is locked or not in the table leaves
    // the markers and CharName as they are.
    select(IsEquipedChar);
}

}  // namespace game
