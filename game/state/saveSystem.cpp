#include "game/state/saveSystem.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/atomic_file.h"
#include "engine/services/services.h"
#include "game/bosses/BossDamgad.h"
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

std::filesystem::path saveSystem::savePath() {
    engine::World* world = engine::World::current();
    std::filesystem::path dir = world ? world->services().dataDir() : std::filesystem::path(".");
    return dir.string() + "/player.fun";
}

playerData makePlayerData(const PlayerState& SAVE) {
    playerData d;
    d.coin = SAVE.CoinAmount;
    d.level = LevelUp::level;
    d.Omz = OmzAmount::OMZAmount;
    d.actichment = Actichment::ActichmentAmount;
    d.keys = key::KeyAmount;
    d.legendryBook = LegendryBook::LegendryBookAmount;
    d.raraBook = RaraBook::RaraBookAmount;
    d.uniqueKey = UniqueKey::UniqueKeyAmount;
    d.uniqueStar = UniqueStar::UniqueStarAmount;
    d.bossTicket = BossTicket::BossTicketAmount;
    d.experience = LevelUp::experience;
    d.experienceNeededToLevelUp = LevelUp::experienceNeededToLevelUp;
    using S = ShotChoose;
    d.IsUnlockBlackHole = S::IsUnlockBlackHole;
    d.IsUnlockForzen = S::IsUnlockForzen;
    d.IsUnlocklighting = S::IsUnlocklighting;
    d.IsUnlockLightingT = S::IsUnlockLightingT;
    d.IsUnlockNova = S::IsUnlockNova;
    d.IsUnlockNuke = S::IsUnlockNuke;
    d.IsUnlockPlasma = S::IsUnlockPlasma;
    d.IsUnlockProton = S::IsUnlockProton;
    d.IsUnlockRocke = S::IsUnlockRocke;
    d.IsUnlockSniper = S::IsUnlockSniper;
    d.IsUnlockSoul = S::IsUnlockSoul;
    d.IsUnlockSpike = S::IsUnlockSpike;
    d.IsUnlockIce = S::IsUnlockIce;
    d.IsEquiped = S::IsEquiped;
    using K = cardChoose;
    d.IsPressdBig = K::IsPressdBig;
    d.IsPressdFall = K::IsPressdFall;
    d.IsPressdMrlucky = K::IsPressdMrlucky;
    d.IsPressdOX = K::IsPressdOX;
    d.IsPressdProtein = K::IsPressdProtein;
    d.IsPressdRuleBreaker = K::IsPressdRuleBreaker;
    d.IsPressdSense = K::IsPressdSense;
    d.IsPressdThanderbolt = K::IsPressdThanderbolt;
    d.IsPressdUnBreakable = K::IsPressdUnBreakable;
    d.IsPressdWorthLess = K::IsPressdWorthLess;
    d.NoOfEquipedCard = K::NoOfEquipedCard;
    d.IsUnlockBig = K::IsUnlockBig;
    d.IsUnlockFall = K::IsUnlockFall;
    d.IsUnlockMrlucky = K::IsUnlockMrlucky;
    d.IsUnlockOX = K::IsUnlockOX;
    d.IsUnlockProtein = K::IsUnlockProtein;
    d.IsUnlockRuleBreaker = K::IsUnlockRuleBreaker;
    d.IsUnlockSense = K::IsUnlockSense;
    d.IsUnlockThanderbolt = K::IsUnlockThanderbolt;
    d.IsUnlockUnBreakable = K::IsUnlockUnBreakable;
    d.IsUnlockWorthLess = K::IsUnlockWorthLess;
    d.IsUnlockbanda = characterChoose::IsUnlockbanda;
    d.IsUnlockBlack = characterChoose::IsUnlockBlack;
    d.IsUnlockHolmes = characterChoose::IsUnlockHolmes;
    d.IsUnlockRoi = characterChoose::IsUnlockRoi;
    d.IsEquipedChar = characterChoose::IsEquipedChar;
    d.TimerReward = std::nullopt;
    d.SnackLevelFinshed = SnacksStage::SnackFinsh;
    d.ColosseumLevelFinshed = ColosseumStage::ColosseumFinsh;
    d.BossFinshed = BossStage::BossFinsh;
    using C = Collect_reward_Claim;
    d.X10 = C::X10;
    d.X30 = C::X30;
    d.X50 = C::X50;
    d.X100 = C::X100;
    d.X150 = C::X150;
    d.X200 = C::X200;
    d.X300 = C::X300;
    d.X400 = C::X400;
    d.X500 = C::X500;
    d.X1000 = C::X1000;
    d.X2000 = C::X2000;
    d.X5000 = C::X5000;
    d.X10000 = C::X10000;
    return d;
}

void saveSystem::savePlayer(PlayerState& SAVE) {
    auto bytes = encodePlayerData(makePlayerData(SAVE));
    if (!bytes) {
        engine::Log::error("save failed: " + bytes.error().describe());
        return;
    }
    if (auto error = engine::writeFileAtomic(savePath(), *bytes)) engine::Log::error("save failed: " + *error);
}

std::optional<playerData> saveSystem::LoadData() {
    std::filesystem::path path = savePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Log::error("not found save" + path.string());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    if (auto error = engine::readFileBounded(path, kMaxSaveBytes, bytes)) {
        engine::Log::error(*error);
        return std::nullopt;
    }
    bool otherClass = false;
    auto record = decodePlayerData(bytes, &otherClass);
    if (!record) {
        // A well-formed stream of some other record is passed over without a word.
        if (!otherClass) engine::Log::error(path.string() + ": " + record.error().describe());
        return std::nullopt;
    }
    return *record;
}

}  // namespace game
