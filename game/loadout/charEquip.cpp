#include "game/loadout/charEquip.h"

#include <array>

#include "game/loadout/loadoutChoice.h"

namespace game {

namespace {

using E = charEquip;

// The character screen's names, in its order, and the body each shows.
const std::array<LoadoutChoice<E>, 5> kBodies{{
    {"Base", nullptr, &E::charBase},
    {"Banda", nullptr, &E::farmer},
    {"Black", nullptr, &E::hitman},
    {"Holmes", nullptr, &E::idol},
    {"Roi", nullptr, &E::undead},
}};

}  // namespace

void charEquip::onStart() {
    reportUnset<E>(*this, kBodies, "charEquip");
    showOnly<E>(*this, kBodies, CharName);
}

}  // namespace game
