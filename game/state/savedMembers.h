#pragma once
// The save record's members, one line each, in the order the file holds them. The
// record's fields (playerData), the links to the registers and the hub's mirrors
// (registerLinks.cpp), the hub's mirror fields (PlayerState) and the list of saved
// registers (--dump-registers, the tests' reset) are all made from this one list, so
// adding or moving a member is one line here.
//
//   MEMBER(name, Kind, default, Owner::register, mirror, carriedBy)
//     name       the member's name in the file
//     Kind       Int32, Boolean or String (savedKind below): the member's type in the
//                file, its register's and its mirror's
//     default    the record's default, which is the register's process-start value
//     register   the progress register the member saves and a load restores
//     mirror     the hub's field that the saves in carriedBy refresh
//     carriedBy  which saves refresh the mirror and which loads restore the register:
//                Amounts (every save, both loads), or Shots, Cards, Characters (their
//                saves, loadShots only); FromMirror: the record takes the mirror, not
//                the register (coin)
//   ALWAYS_NULL(name)
//     a string member the game leaves null; the hub's mirror of that name is never
//     filled, and no load restores it
//
// The owners of the registers are only named here; registerLinks.cpp includes them.
#include <optional>
#include <string>

#define GAME_SAVED_MEMBERS(MEMBER, ALWAYS_NULL)                                                    \
    MEMBER(coin, Int32, 0, ScoreCoins::CoinsAmount, CoinAmount, Amounts | FromMirror)              \
    MEMBER(level, Int32, 0, LevelUp::level, level, Amounts)                                        \
    MEMBER(Omz, Int32, -1, OmzAmount::OMZAmount, omzAmount, Amounts)                               \
    MEMBER(actichment, Int32, -1, Actichment::ActichmentAmount, ActichmentAmount, Amounts)         \
    MEMBER(keys, Int32, 0, key::KeyAmount, KeyAmount, Amounts)                                     \
    MEMBER(legendryBook, Int32, -1, LegendryBook::LegendryBookAmount, LegendryBookAmount, Amounts) \
    MEMBER(raraBook, Int32, -1, RaraBook::RaraBookAmount, RaraBookAmount, Amounts)                 \
    MEMBER(uniqueKey, Int32, -1, UniqueKey::UniqueKeyAmount, uniqueKey, Amounts)                   \
    MEMBER(uniqueStar, Int32, -1, UniqueStar::UniqueStarAmount, uniqueStar, Amounts)               \
    MEMBER(bossTicket, Int32, 0, BossTicket::BossTicketAmount, BossTicketAmount, Amounts)          \
    MEMBER(experience, Int32, 0, LevelUp::experience, experience, Amounts)                         \
    MEMBER(experienceNeededToLevelUp, Int32, 0, LevelUp::experienceNeededToLevelUp,                \
           experienceNeededToLevelUp, Amounts)                                                     \
    MEMBER(IsUnlockBlackHole, Boolean, false, ShotChoose::IsUnlockBlackHole, IsUnlockBlackHole,    \
           Shots)                                                                                  \
    MEMBER(IsUnlockForzen, Boolean, false, ShotChoose::IsUnlockForzen, IsUnlockForzen, Shots)      \
    MEMBER(IsUnlocklighting, Boolean, false, ShotChoose::IsUnlocklighting, IsUnlocklighting,       \
           Shots)                                                                                  \
    MEMBER(IsUnlockLightingT, Boolean, false, ShotChoose::IsUnlockLightingT, IsUnlockLightingT,    \
           Shots)                                                                                  \
    MEMBER(IsUnlockNova, Boolean, false, ShotChoose::IsUnlockNova, IsUnlockNova, Shots)            \
    MEMBER(IsUnlockNuke, Boolean, false, ShotChoose::IsUnlockNuke, IsUnlockNuke, Shots)            \
    MEMBER(IsUnlockPlasma, Boolean, false, ShotChoose::IsUnlockPlasma, IsUnlockPlasma, Shots)      \
    MEMBER(IsUnlockProton, Boolean, false, ShotChoose::IsUnlockProton, IsUnlockProton, Shots)      \
    MEMBER(IsUnlockRocke, Boolean, false, ShotChoose::IsUnlockRocke, IsUnlockRocke, Shots)         \
    MEMBER(IsUnlockSniper, Boolean, false, ShotChoose::IsUnlockSniper, IsUnlockSniper, Shots)      \
    MEMBER(IsUnlockSoul, Boolean, false, ShotChoose::IsUnlockSoul, IsUnlockSoul, Shots)            \
    MEMBER(IsUnlockSpike, Boolean, false, ShotChoose::IsUnlockSpike, IsUnlockSpike, Shots)         \
    MEMBER(IsUnlockIce, Boolean, false, ShotChoose::IsUnlockIce, IsUnlockIce, Shots)               \
    MEMBER(IsEquiped, String, "Base", ShotChoose::IsEquiped, IsEquiped, Shots)                     \
    MEMBER(IsPressdBig, Boolean, false, cardChoose::IsPressdBig, IsPressdBig, Cards)               \
    MEMBER(IsPressdFall, Boolean, false, cardChoose::IsPressdFall, IsPressdFall, Cards)            \
    MEMBER(IsPressdMrlucky, Boolean, false, cardChoose::IsPressdMrlucky, IsPressdMrlucky, Cards)   \
    MEMBER(IsPressdOX, Boolean, false, cardChoose::IsPressdOX, IsPressdOX, Cards)                  \
    MEMBER(IsPressdProtein, Boolean, false, cardChoose::IsPressdProtein, IsPressdProtein, Cards)   \
    MEMBER(IsPressdRuleBreaker, Boolean, false, cardChoose::IsPressdRuleBreaker,                   \
           IsPressdRuleBreaker, Cards)                                                             \
    MEMBER(IsPressdSense, Boolean, false, cardChoose::IsPressdSense, IsPressdSense, Cards)         \
    MEMBER(IsPressdThanderbolt, Boolean, false, cardChoose::IsPressdThanderbolt,                   \
           IsPressdThanderbolt, Cards)                                                             \
    MEMBER(IsPressdUnBreakable, Boolean, false, cardChoose::IsPressdUnBreakable,                   \
           IsPressdUnBreakable, Cards)                                                             \
    MEMBER(IsPressdWorthLess, Boolean, false, cardChoose::IsPressdWorthLess, IsPressdWorthLess,    \
           Cards)                                                                                  \
    MEMBER(NoOfEquipedCard, Int32, 0, cardChoose::NoOfEquipedCard, NoOfEquipedCard, Cards)         \
    MEMBER(IsUnlockBig, Boolean, false, cardChoose::IsUnlockBig, IsUnlockBig, Cards)               \
    MEMBER(IsUnlockFall, Boolean, false, cardChoose::IsUnlockFall, IsUnlockFall, Cards)            \
    MEMBER(IsUnlockMrlucky, Boolean, false, cardChoose::IsUnlockMrlucky, IsUnlockMrlucky, Cards)   \
    MEMBER(IsUnlockOX, Boolean, false, cardChoose::IsUnlockOX, IsUnlockOX, Cards)                  \
    MEMBER(IsUnlockProtein, Boolean, false, cardChoose::IsUnlockProtein, IsUnlockProtein, Cards)   \
    MEMBER(IsUnlockRuleBreaker, Boolean, false, cardChoose::IsUnlockRuleBreaker,                   \
           IsUnlockRuleBreaker, Cards)                                                             \
    MEMBER(IsUnlockSense, Boolean, false, cardChoose::IsUnlockSense, IsUnlockSense, Cards)         \
    MEMBER(IsUnlockThanderbolt, Boolean, false, cardChoose::IsUnlockThanderbolt,                   \
           IsUnlockThanderbolt, Cards)                                                             \
    MEMBER(IsUnlockUnBreakable, Boolean, false, cardChoose::IsUnlockUnBreakable,                   \
           IsUnlockUnBreakable, Cards)                                                             \
    MEMBER(IsUnlockWorthLess, Boolean, false, cardChoose::IsUnlockWorthLess, IsUnlockWorthLess,    \
           Cards)                                                                                  \
    MEMBER(IsUnlockbanda, Boolean, false, characterChoose::IsUnlockbanda, IsUnlockbanda,           \
           Characters)                                                                             \
    MEMBER(IsUnlockBlack, Boolean, false, characterChoose::IsUnlockBlack, IsUnlockBlack,           \
           Characters)                                                                             \
    MEMBER(IsUnlockHolmes, Boolean, false, characterChoose::IsUnlockHolmes, IsUnlockHolmes,        \
           Characters)                                                                             \
    MEMBER(IsUnlockRoi, Boolean, false, characterChoose::IsUnlockRoi, IsUnlockRoi, Characters)     \
    MEMBER(IsEquipedChar, String, "Base", characterChoose::IsEquipedChar, IsEquipedChar,           \
           Characters)                                                                             \
    ALWAYS_NULL(TimerReward)                                                                       \
    MEMBER(SnackLevelFinshed, Int32, 0, SnacksStage::SnackFinsh, SnackLevelFinshed, Amounts)       \
    MEMBER(ColosseumLevelFinshed, Int32, 0, ColosseumStage::ColosseumFinsh, ColosseumLevelFinshed, \
           Amounts)                                                                                \
    MEMBER(BossFinshed, Int32, 0, BossStage::BossFinsh, BossFinshed, Amounts)                      \
    MEMBER(X10, Boolean, false, Collect_reward_Claim::X10, X10, Amounts)                           \
    MEMBER(X30, Boolean, false, Collect_reward_Claim::X30, X30, Amounts)                           \
    MEMBER(X50, Boolean, false, Collect_reward_Claim::X50, X50, Amounts)                           \
    MEMBER(X100, Boolean, false, Collect_reward_Claim::X100, X100, Amounts)                        \
    MEMBER(X150, Boolean, false, Collect_reward_Claim::X150, X150, Amounts)                        \
    MEMBER(X200, Boolean, false, Collect_reward_Claim::X200, X200, Amounts)                        \
    MEMBER(X300, Boolean, false, Collect_reward_Claim::X300, X300, Amounts)                        \
    MEMBER(X400, Boolean, false, Collect_reward_Claim::X400, X400, Amounts)                        \
    MEMBER(X500, Boolean, false, Collect_reward_Claim::X500, X500, Amounts)                        \
    MEMBER(X1000, Boolean, false, Collect_reward_Claim::X1000, X1000, Amounts)                     \
    MEMBER(X2000, Boolean, false, Collect_reward_Claim::X2000, X2000, Amounts)                     \
    MEMBER(X5000, Boolean, false, Collect_reward_Claim::X5000, X5000, Amounts)                     \
    MEMBER(X10000, Boolean, false, Collect_reward_Claim::X10000, X10000, Amounts)

namespace game::savedKind {

// The types a member of each kind has in the record, in its register and in the hub's
// mirror. A null string member is nullopt in the record; registers hold plain text.
struct Int32 {
    using Record = int;
    using Live = int;
};
struct Boolean {
    using Record = bool;
    using Live = bool;
};
struct String {
    using Record = std::optional<std::string>;
    using Live = std::string;
};

}  // namespace game::savedKind
