/*
 * Turns one overlap with a "Collect" area into one random prize. The roll selects a Prize, whose
 * counter is raised through its pointer; a coloured text then pops up at the object's place and
 * the object is removed.
 */
#include "game/enemies/Teraser.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/enemy_moves.h"
#include "game/state/CounterDisplay.h"

namespace game {

namespace {

struct Prize {
    // Points at a static counter of another class, so adding through it changes the shared total
    // directly.
    int* amount;
    int add;
    const char* text;
    const char* color;
};

// The prize of a roll of 1..15.
Prize prizeFor(int roll) {
    switch (roll) {
        case 1:
            return {&UniqueStar::UniqueStarAmount, 1, "Uquie Star +1", "FFB300"};
        case 2:
            return {&LegendryBook::LegendryBookAmount, 1, "Uquie Book +1", "FFFAB4"};
        case 3:
            return {&RaraBook::RaraBookAmount, 1, "Rare Book", "00DE6E"};
        case 5:
            return {&Actichment::ActichmentAmount, 2, "Actichment +2", "FF8A00"};
        case 6:
            return {&ScoreCoins::CoinsAmount, 5, "Coins +5", "FFD23F"};
        // Roll 4 and rolls 7 to 15 land here, ten of the fifteen.
        default:
            return {&OmzAmount::OMZAmount, 5, "OMZ +5", "00DBFF"};
    }
}

}  // namespace

void Teraser::onStart() { healtShrink = findHealthBar(world()); }

void Teraser::onOverlapBegin(engine::Area& other) {
    // An overlap that arrives after the removal request must not pay out again.
    if (other.gameObject().tag != "Collect" || gameObject().removed()) return;
    rand = engine::Random::range(1, 15);
    const Prize prize = prizeFor(rand);
    *prize.amount += prize.add;
    DamagePopup::No(transform().position(), prize.text, prize.color);
    world().remove(gameObject());
}

}  // namespace game
