/*
 * Drives the card buttons from one table that ties each card's name, static flags and marker
 * together. A button toggles its row, which keeps the equipped flag, the stored count and the
 * marker in step and then saves. The delayed check at start only brings the markers in line with
 * the loaded flags.
 */
#include "game/loadout/cardChoose.h"

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/loadout/loadoutChoice.h"
#include "game/state/PlayerState.h"

namespace game {

using K = cardChoose;

// The flags are plain pointers because they are static and shared by every screen; the marker is a
// member pointer because each cardChoose has its own.
struct cardChoose::Card {
    std::string_view name;
    bool* equipped;
    bool* unlocked;
    engine::Ref<engine::GameObject> cardChoose::*marker;
};

namespace {

// The selectors below pick rows by index, so changing the order here means changing their numbers
// too.
const std::array<K::Card, 10> kCards{{
    {"Big", &K::IsPressdBig, &K::IsUnlockBig, &K::BigEQ},
    {"Fall", &K::IsPressdFall, &K::IsUnlockFall, &K::FallEQ},
    {"Sense", &K::IsPressdSense, &K::IsUnlockSense, &K::SenseEQ},
    {"Thanderbolt", &K::IsPressdThanderbolt, &K::IsUnlockThanderbolt, &K::ThanderboltEQ},
    {"OX", &K::IsPressdOX, &K::IsUnlockOX, &K::OXEQ},
    {"Protein", &K::IsPressdProtein, &K::IsUnlockProtein, &K::ProteinEQ},
    {"Mrlucky", &K::IsPressdMrlucky, &K::IsUnlockMrlucky, &K::MrluckyEQ},
    {"UnBreakable", &K::IsPressdUnBreakable, &K::IsUnlockUnBreakable, &K::UnBreakableEQ},
    {"RuleBreaker", &K::IsPressdRuleBreaker, &K::IsUnlockRuleBreaker, &K::RuleBreakerEQ},
    {"WorthLess", &K::IsPressdWorthLess, &K::IsUnlockWorthLess, &K::WorthLessEQ},
}};

}  // namespace

void cardChoose::Big() { toggle(kCards[0]); }
void cardChoose::Fall() { toggle(kCards[1]); }
void cardChoose::Sense() { toggle(kCards[2]); }
void cardChoose::Thanderbolt() { toggle(kCards[3]); }
void cardChoose::OX() { toggle(kCards[4]); }
void cardChoose::Protein() { toggle(kCards[5]); }
void cardChoose::Mrlucky() { toggle(kCards[6]); }
void cardChoose::UnBreakable() { toggle(kCards[7]); }
void cardChoose::RuleBreaker() { toggle(kCards[8]); }
void cardChoose::WorthLess() { toggle(kCards[9]); }

// Refusals (a locked card, a fourth card) are silent: no change, no save.
void cardChoose::toggle(const Card& card) {
    // May be null; the card can still be toggled, just without a visible marker.
    engine::GameObject* marker = (this->*card.marker).get();
    if (*card.equipped) {
        --NoOfEquipedCard;
        if (marker) marker->setActive(false);
        *card.equipped = false;
    } else {
        // With three equipped, 3 >= 3 refuses a fourth; taking one off lowers the count to 2 and
        // makes room. Returning here also skips the save below.
        if (!*card.unlocked || NoOfEquipedCard >= kMaxEquipped) return;
        ++NoOfEquipedCard;
        if (marker) marker->setActive(true);
        *card.equipped = true;
    }
    save(card);
}

// Both write the whole file; Big has always saved through saveShot.
void cardChoose::save(const Card& card) {
    PlayerState* hub = PlayerState::ps.get();
    if (!hub) return;
    // Each row points at a different static flag, so comparing addresses identifies the card.
    if (card.equipped == &IsPressdBig)
        hub->saveShot();
    else
        hub->saveCards();
}

void cardChoose::onStart() {
    for (const Card& card : kCards)
        if (!(this->*card.marker))
            engine::Log::error("cardChoose on \"" + gameObject().path() + "\": no marker for \"" +
                               std::string(card.name) + "\"");
    startRoutine(check());
}

// Markers of cards not equipped stay as the scene set them.
engine::Routine cardChoose::check() {
    co_await engine::waitSeconds(kRecheckDelay);
    // Leaves the flags and NoOfEquipedCard as loaded; calling toggle here would unequip the saved
    // cards.
    for (const Card& card : kCards) {
        if (!*card.equipped) continue;
        if (engine::GameObject* marker = (this->*card.marker).get()) marker->setActive(true);
        save(card);
    }
}

}  // namespace game
