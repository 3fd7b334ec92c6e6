/*
 * Ties each member of the save record to the live register it saves and to the hub's mirror field,
 * then copies values between the three. The links are expanded from the same list as the record's
 * field table, so one index serves both arrays. Saving fills a record from registers or mirrors,
 * loading writes registers from a record, and refreshing copies registers to the hub. A load that
 * should show in the hub therefore needs the restore before the refresh.
 */
#include "game/state/registerLinks.h"

#include <string_view>
#include <type_traits>

#include "game/loadout/ShotChoose.h"
#include "game/loadout/cardChoose.h"
#include "game/loadout/characterChoose.h"
#include "game/shop/Collect_reward_Claim.h"
#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/LevelUp.h"
#include "game/stages/SnacksStage.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"

namespace game {

namespace {

using P = PlayerState;

// "Owner::member" as the registers are named elsewhere: "Owner.member".
std::string registerName(std::string_view qualified) {
    // The name must contain "::", and the first one splits it. In "Owner::member" it sits at 5, so
    // the rest starts at 7.
    std::size_t at = qualified.find("::");
    return std::string(qualified.substr(0, at)) + "." + std::string(qualified.substr(at + 2));
}

// A member's register and mirror must both be of its kind's type: a wrong pairing fails
// to compile.
template <class Kind, class Register, class Mirror>
RegisterLink link(const char* member, std::string_view name, Register& reg, Mirror P::*mirror,
                  unsigned carriedBy) {
    static_assert(std::is_same_v<Register, typename Kind::Live>,
                  "a register's type differs from its member's kind");
    static_assert(std::is_same_v<Mirror, typename Kind::Live>,
                  "a mirror's type differs from its member's kind");
    RegisterLink l{member, registerName(name), carriedBy};
    // Sets one register pointer and its mirror; the others stay null. The copying loops use that
    // to tell the member's type.
    if constexpr (std::is_same_v<Register, int>) {
        l.i = &reg;
        l.mi = mirror;
    } else if constexpr (std::is_same_v<Register, bool>) {
        l.b = &reg;
        l.mb = mirror;
    } else {
        l.s = &reg;
        l.ms = mirror;
    }
    return l;
}

RegisterLink alwaysNull(const char* member, std::string P::*mirror) {
    RegisterLink l{member, {}, RegisterLink::Never};
    l.ms = mirror;
    return l;
}

// The using enum lets the list's entries name their groups without a qualifier. #reg keeps the
// register's spelling, from which the link's name is made.
std::array<RegisterLink, kPlayerDataMemberCount> makeLinks() {
    using enum RegisterLink::CarriedBy;
#define GAME_LINK(name, Kind, initial, reg, mirror, carriedBy) \
    link<savedKind::Kind>(#name, #reg, reg, &P::mirror, carriedBy),
#define GAME_NULL_LINK(name) alwaysNull(#name, &P::name),
    return {{GAME_SAVED_MEMBERS(GAME_LINK, GAME_NULL_LINK)}};
#undef GAME_LINK
#undef GAME_NULL_LINK
}

}  // namespace

const std::array<RegisterLink, kPlayerDataMemberCount>& registerLinks() {
    static const auto links = makeLinks();
    return links;
}

playerData makePlayerData(const PlayerState& SAVE) {
    playerData d;
    const auto& fields = playerDataFields();
    const auto& links = registerLinks();
    for (size_t n = 0; n < fields.size(); ++n) {
        const playerDataField& f = fields[n];
        const RegisterLink& l = links[n];
        // A bit test, since the flag can be combined with a group: Amounts with FromMirror is 17,
        // and 17 & 16 is not zero.
        bool fromMirror = l.carriedBy & RegisterLink::FromMirror;
        if (l.i) d.*f.i = fromMirror ? SAVE.*l.mi : *l.i;
        if (l.b) d.*f.b = fromMirror ? SAVE.*l.mb : *l.b;
        if (l.s) d.*f.s = fromMirror ? SAVE.*l.ms : *l.s;
        if (l.carriedBy == RegisterLink::Never) d.*f.s = std::nullopt;
    }
    return d;
}

void restoreRegisters(const playerData& d, bool loadout) {
    const auto& fields = playerDataFields();
    const auto& links = registerLinks();
    for (size_t n = 0; n < fields.size(); ++n) {
        const playerDataField& f = fields[n];
        const RegisterLink& l = links[n];
        // Never is 0, so it needs a comparison, not a bit test. Without loadout a Cards member is
        // skipped, as 4 & 1 is 0.
        if (l.carriedBy == RegisterLink::Never ||
            (!(l.carriedBy & RegisterLink::Amounts) && !loadout))
            continue;
        if (l.i) *l.i = d.*f.i;
        if (l.b) *l.b = d.*f.b;
        // A null string member comes back as empty text: the registers hold plain strings.
        if (l.s) *l.s = (d.*f.s).value_or(std::string());
    }
}

void refreshMirrors(PlayerState& hub, unsigned groups) {
    for (const RegisterLink& l : registerLinks()) {
        // The groups form a mask: Amounts | Cards is 5, which takes links carrying 1 or 4 and
        // skips Shots, as 2 & 5 is 0. Never matches no mask.
        if (!(l.carriedBy & groups)) continue;
        if (l.i) hub.*l.mi = *l.i;
        if (l.b) hub.*l.mb = *l.b;
        if (l.s) hub.*l.ms = *l.s;
    }
}

}  // namespace game
