#include "game/state/registerLinks.h"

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

using G = RegisterLink::Group;
using P = PlayerState;

RegisterLink link(G g, int& reg, int P::*mirror) { return {g, &reg, nullptr, nullptr, mirror}; }
RegisterLink link(G g, bool& reg, bool P::*mirror) {
    return {g, nullptr, &reg, nullptr, nullptr, mirror};
}
RegisterLink link(G g, std::string& reg, std::string P::*mirror) {
    return {g, nullptr, nullptr, &reg, nullptr, nullptr, mirror};
}

std::array<RegisterLink, kPlayerDataMemberCount> makeLinks() {
    using S = ShotChoose;
    using K = cardChoose;
    using C = Collect_reward_Claim;
    using Ch = characterChoose;
    RegisterLink coin = link(G::Amounts, ScoreCoins::CoinsAmount, &P::CoinAmount);
    coin.fromHub = true;
    RegisterLink timerReward{G::Never};
    timerReward.ms = &P::TimerReward;
    return {{
        coin,
        link(G::Amounts, LevelUp::level, &P::level),
        link(G::Amounts, OmzAmount::OMZAmount, &P::omzAmount),
        link(G::Amounts, Actichment::ActichmentAmount, &P::ActichmentAmount),
        link(G::Amounts, key::KeyAmount, &P::KeyAmount),
        link(G::Amounts, LegendryBook::LegendryBookAmount, &P::LegendryBookAmount),
        link(G::Amounts, RaraBook::RaraBookAmount, &P::RaraBookAmount),
        link(G::Amounts, UniqueKey::UniqueKeyAmount, &P::uniqueKey),
        link(G::Amounts, UniqueStar::UniqueStarAmount, &P::uniqueStar),
        link(G::Amounts, BossTicket::BossTicketAmount, &P::BossTicketAmount),
        link(G::Amounts, LevelUp::experience, &P::experience),
        link(G::Amounts, LevelUp::experienceNeededToLevelUp, &P::experienceNeededToLevelUp),
        link(G::Shots, S::IsUnlockBlackHole, &P::IsUnlockBlackHole),
        link(G::Shots, S::IsUnlockForzen, &P::IsUnlockForzen),
        link(G::Shots, S::IsUnlocklighting, &P::IsUnlocklighting),
        link(G::Shots, S::IsUnlockLightingT, &P::IsUnlockLightingT),
        link(G::Shots, S::IsUnlockNova, &P::IsUnlockNova),
        link(G::Shots, S::IsUnlockNuke, &P::IsUnlockNuke),
        link(G::Shots, S::IsUnlockPlasma, &P::IsUnlockPlasma),
        link(G::Shots, S::IsUnlockProton, &P::IsUnlockProton),
        link(G::Shots, S::IsUnlockRocke, &P::IsUnlockRocke),
        link(G::Shots, S::IsUnlockSniper, &P::IsUnlockSniper),
        link(G::Shots, S::IsUnlockSoul, &P::IsUnlockSoul),
        link(G::Shots, S::IsUnlockSpike, &P::IsUnlockSpike),
        link(G::Shots, S::IsUnlockIce, &P::IsUnlockIce),
        link(G::Shots, S::IsEquiped, &P::IsEquiped),
        link(G::Cards, K::IsPressdBig, &P::IsPressdBig),
        link(G::Cards, K::IsPressdFall, &P::IsPressdFall),
        link(G::Cards, K::IsPressdMrlucky, &P::IsPressdMrlucky),
        link(G::Cards, K::IsPressdOX, &P::IsPressdOX),
        link(G::Cards, K::IsPressdProtein, &P::IsPressdProtein),
        link(G::Cards, K::IsPressdRuleBreaker, &P::IsPressdRuleBreaker),
        link(G::Cards, K::IsPressdSense, &P::IsPressdSense),
        link(G::Cards, K::IsPressdThanderbolt, &P::IsPressdThanderbolt),
        link(G::Cards, K::IsPressdUnBreakable, &P::IsPressdUnBreakable),
        link(G::Cards, K::IsPressdWorthLess, &P::IsPressdWorthLess),
        link(G::Cards, K::NoOfEquipedCard, &P::NoOfEquipedCard),
        link(G::Cards, K::IsUnlockBig, &P::IsUnlockBig),
        link(G::Cards, K::IsUnlockFall, &P::IsUnlockFall),
        link(G::Cards, K::IsUnlockMrlucky, &P::IsUnlockMrlucky),
        link(G::Cards, K::IsUnlockOX, &P::IsUnlockOX),
        link(G::Cards, K::IsUnlockProtein, &P::IsUnlockProtein),
        link(G::Cards, K::IsUnlockRuleBreaker, &P::IsUnlockRuleBreaker),
        link(G::Cards, K::IsUnlockSense, &P::IsUnlockSense),
        link(G::Cards, K::IsUnlockThanderbolt, &P::IsUnlockThanderbolt),
        link(G::Cards, K::IsUnlockUnBreakable, &P::IsUnlockUnBreakable),
        link(G::Cards, K::IsUnlockWorthLess, &P::IsUnlockWorthLess),
        link(G::Characters, Ch::IsUnlockbanda, &P::IsUnlockbanda),
        link(G::Characters, Ch::IsUnlockBlack, &P::IsUnlockBlack),
        link(G::Characters, Ch::IsUnlockHolmes, &P::IsUnlockHolmes),
        link(G::Characters, Ch::IsUnlockRoi, &P::IsUnlockRoi),
        link(G::Characters, Ch::IsEquipedChar, &P::IsEquipedChar),
        timerReward,
        link(G::Amounts, SnacksStage::SnackFinsh, &P::SnackLevelFinshed),
        link(G::Amounts, ColosseumStage::ColosseumFinsh, &P::ColosseumLevelFinshed),
        link(G::Amounts, BossStage::BossFinsh, &P::BossFinshed),
        link(G::Amounts, C::X10, &P::X10),
        link(G::Amounts, C::X30, &P::X30),
        link(G::Amounts, C::X50, &P::X50),
        link(G::Amounts, C::X100, &P::X100),
        link(G::Amounts, C::X150, &P::X150),
        link(G::Amounts, C::X200, &P::X200),
        link(G::Amounts, C::X300, &P::X300),
        link(G::Amounts, C::X400, &P::X400),
        link(G::Amounts, C::X500, &P::X500),
        link(G::Amounts, C::X1000, &P::X1000),
        link(G::Amounts, C::X2000, &P::X2000),
        link(G::Amounts, C::X5000, &P::X5000),
        link(G::Amounts, C::X10000, &P::X10000),
    }};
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
        if (l.i) d.*f.i = l.fromHub ? SAVE.*l.mi : *l.i;
        if (l.b) d.*f.b = *l.b;
        if (l.s) d.*f.s = *l.s;
        if (l.group == RegisterLink::Never) d.*f.s = std::nullopt;
    }
    return d;
}

void restoreRegisters(const playerData& d, bool loadout) {
    const auto& fields = playerDataFields();
    const auto& links = registerLinks();
    for (size_t n = 0; n < fields.size(); ++n) {
        const playerDataField& f = fields[n];
        const RegisterLink& l = links[n];
        if (l.group == RegisterLink::Never || (l.group != RegisterLink::Amounts && !loadout))
            continue;
        if (l.i) *l.i = d.*f.i;
        if (l.b) *l.b = d.*f.b;
        // A null string member comes back as empty text: the registers hold plain strings.
        if (l.s) *l.s = (d.*f.s).value_or(std::string());
    }
}

void refreshMirrors(PlayerState& hub, unsigned groups) {
    for (const RegisterLink& l : registerLinks()) {
        if (!(l.group & groups)) continue;
        if (l.i) hub.*l.mi = *l.i;
        if (l.b) hub.*l.mb = *l.b;
        if (l.s) hub.*l.ms = *l.s;
    }
}

}  // namespace game
