#pragma once
// How the save record's members stand to the game, made from savedMembers.h: for each
// member, in record order, the register it saves, the hub's mirror field, and which
// saves refresh the mirror and which loads restore the register.
#include <array>
#include <string>

#include "game/state/playerData.h"

namespace game {

class PlayerState;

struct RegisterLink {
    enum CarriedBy : unsigned {
        Never = 0,        // TimerReward: always null, never restored
        Amounts = 1,      // currencies, level, experience, stages, milestones: both loads
        Shots = 2,        // shot unlocks and the equipped shot: loadShots only
        Cards = 4,        // card flags and count: loadShots only
        Characters = 8,   // character unlocks and the equipped one: loadShots only
        FromMirror = 16,  // the record takes the hub's mirror, not the register (coin)
    };
    const char* member = nullptr;  // the record's member
    std::string registerName;      // "Owner.member"; empty for TimerReward
    unsigned carriedBy = Never;
    // The register (one of the three, by the member's kind); none for TimerReward.
    int* i = nullptr;
    bool* b = nullptr;
    std::string* s = nullptr;
    // The hub's mirror of the member.
    int PlayerState::*mi = nullptr;
    bool PlayerState::*mb = nullptr;
    std::string PlayerState::*ms = nullptr;
};

// In the order of playerDataFields().
const std::array<RegisterLink, kPlayerDataMemberCount>& registerLinks();

// The record as a save fills it: every member from its register, coin from the hub.
playerData makePlayerData(const PlayerState& SAVE);
// Copies the record into the registers carried by Amounts, and with `loadout` also
// those of the shots, cards and characters.
void restoreRegisters(const playerData& d, bool loadout);
// Copies the registers carried by any of the given groups into the hub's mirrors.
void refreshMirrors(PlayerState& hub, unsigned groups);

}  // namespace game
