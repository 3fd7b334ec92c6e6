#include "game/state/PlayerState.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/bosses/BossDamgad.h"
#include "game/combat/HealthBarShrink.h"
#include "game/combat/HitCounter.h"
#include "game/loadout/ShotChoose.h"
#include "game/loadout/cardChoose.h"
#include "game/loadout/characterChoose.h"
#include "game/shop/AdController.h"
#include "game/shop/Collect_reward_Claim.h"
#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/LevelUp.h"
#include "game/stages/SnacksStage.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"
#include "game/state/saveSystem.h"

namespace game {

namespace {

// A null string member is kept as empty text: the registers hold plain strings.
std::string text(const std::optional<std::string>& s) { return s.value_or(std::string()); }

// The members that both loads restore.
void restoreAmounts(const playerData& d) {
    ScoreCoins::CoinsAmount = d.coin;
    LevelUp::level = d.level;
    OmzAmount::OMZAmount = d.Omz;
    Actichment::ActichmentAmount = d.actichment;
    key::KeyAmount = d.keys;
    LegendryBook::LegendryBookAmount = d.legendryBook;
    RaraBook::RaraBookAmount = d.raraBook;
    UniqueKey::UniqueKeyAmount = d.uniqueKey;
    UniqueStar::UniqueStarAmount = d.uniqueStar;
    BossTicket::BossTicketAmount = d.bossTicket;
    LevelUp::experience = d.experience;
    LevelUp::experienceNeededToLevelUp = d.experienceNeededToLevelUp;
    SnacksStage::SnackFinsh = d.SnackLevelFinshed;
    ColosseumStage::ColosseumFinsh = d.ColosseumLevelFinshed;
    BossStage::BossFinsh = d.BossFinshed;
    using C = Collect_reward_Claim;
    C::X10 = d.X10;
    C::X30 = d.X30;
    C::X50 = d.X50;
    C::X100 = d.X100;
    C::X150 = d.X150;
    C::X200 = d.X200;
    C::X300 = d.X300;
    C::X400 = d.X400;
    C::X500 = d.X500;
    C::X1000 = d.X1000;
    C::X2000 = d.X2000;
    C::X5000 = d.X5000;
    C::X10000 = d.X10000;
}

// The members that only loadShots restores.
void restoreLoadout(const playerData& d) {
    using S = ShotChoose;
    S::IsUnlockBlackHole = d.IsUnlockBlackHole;
    S::IsUnlockForzen = d.IsUnlockForzen;
    S::IsUnlocklighting = d.IsUnlocklighting;
    S::IsUnlockLightingT = d.IsUnlockLightingT;
    S::IsUnlockNova = d.IsUnlockNova;
    S::IsUnlockNuke = d.IsUnlockNuke;
    S::IsUnlockPlasma = d.IsUnlockPlasma;
    S::IsUnlockProton = d.IsUnlockProton;
    S::IsUnlockRocke = d.IsUnlockRocke;
    S::IsUnlockSniper = d.IsUnlockSniper;
    S::IsUnlockSoul = d.IsUnlockSoul;
    S::IsUnlockSpike = d.IsUnlockSpike;
    S::IsUnlockIce = d.IsUnlockIce;
    S::IsEquiped = text(d.IsEquiped);
    using K = cardChoose;
    K::IsPressdBig = d.IsPressdBig;
    K::IsPressdFall = d.IsPressdFall;
    K::IsPressdMrlucky = d.IsPressdMrlucky;
    K::IsPressdOX = d.IsPressdOX;
    K::IsPressdProtein = d.IsPressdProtein;
    K::IsPressdRuleBreaker = d.IsPressdRuleBreaker;
    K::IsPressdSense = d.IsPressdSense;
    K::IsPressdThanderbolt = d.IsPressdThanderbolt;
    K::IsPressdUnBreakable = d.IsPressdUnBreakable;
    K::IsPressdWorthLess = d.IsPressdWorthLess;
    K::NoOfEquipedCard = d.NoOfEquipedCard;
    K::IsUnlockBig = d.IsUnlockBig;
    K::IsUnlockFall = d.IsUnlockFall;
    K::IsUnlockMrlucky = d.IsUnlockMrlucky;
    K::IsUnlockOX = d.IsUnlockOX;
    K::IsUnlockProtein = d.IsUnlockProtein;
    K::IsUnlockRuleBreaker = d.IsUnlockRuleBreaker;
    K::IsUnlockSense = d.IsUnlockSense;
    K::IsUnlockThanderbolt = d.IsUnlockThanderbolt;
    K::IsUnlockUnBreakable = d.IsUnlockUnBreakable;
    K::IsUnlockWorthLess = d.IsUnlockWorthLess;
    characterChoose::IsUnlockbanda = d.IsUnlockbanda;
    characterChoose::IsUnlockBlack = d.IsUnlockBlack;
    characterChoose::IsUnlockHolmes = d.IsUnlockHolmes;
    characterChoose::IsUnlockRoi = d.IsUnlockRoi;
    characterChoose::IsEquipedChar = text(d.IsEquipedChar);
}

}  // namespace

// The start steps of a stage run in this order (see the start orders in
// register_state.cpp and the stages' registration): LevelUp first, so the saved
// level and experience replace its starting values; then this hub; then Timer, so
// the stage's time is the Timer's own length, which it writes into this hub.
void PlayerState::onStart() {
    if (engine::GameObject* bar = world().find("healthbar")) healtShrink = bar->getComponent<HealthBarShrink>();
    if (!ps) ps = this;
    loadData();
    if (LoadShots) {
        loadShots();
    } else {
        load();
    }
}

HealthBarShrink* PlayerState::healthBar() const { return healtShrink.get(); }

void PlayerState::loadData() {
    petsCollect::PetsAmount = 0;
    HitCounter::hitCount = 0;
    if (ps) Timer::timeLeft = static_cast<float>(ps->timeBar);
}

void PlayerState::load() {
    if (auto d = saveSystem::LoadData()) restoreAmounts(*d);
}

void PlayerState::loadShots() {
    if (auto d = saveSystem::LoadData()) {
        restoreAmounts(*d);
        restoreLoadout(*d);
    }
}

void PlayerState::refreshAmounts() {
    CoinAmount = ScoreCoins::CoinsAmount;
    omzAmount = OmzAmount::OMZAmount;
    BossTicketAmount = BossTicket::BossTicketAmount;
    level = LevelUp::level;
    ActichmentAmount = Actichment::ActichmentAmount;
    KeyAmount = key::KeyAmount;
    LegendryBookAmount = LegendryBook::LegendryBookAmount;
    RaraBookAmount = RaraBook::RaraBookAmount;
    uniqueKey = UniqueKey::UniqueKeyAmount;
    uniqueStar = UniqueStar::UniqueStarAmount;
    experience = LevelUp::experience;
    experienceNeededToLevelUp = LevelUp::experienceNeededToLevelUp;
    SnackLevelFinshed = SnacksStage::SnackFinsh;
    ColosseumLevelFinshed = ColosseumStage::ColosseumFinsh;
    BossFinshed = BossStage::BossFinsh;
    using C = Collect_reward_Claim;
    X10 = C::X10;
    X30 = C::X30;
    X50 = C::X50;
    X100 = C::X100;
    X150 = C::X150;
    X200 = C::X200;
    X300 = C::X300;
    X400 = C::X400;
    X500 = C::X500;
    X1000 = C::X1000;
    X2000 = C::X2000;
    X5000 = C::X5000;
    X10000 = C::X10000;
}

void PlayerState::refreshCards() {
    using K = cardChoose;
    IsPressdBig = K::IsPressdBig;
    IsPressdFall = K::IsPressdFall;
    IsPressdMrlucky = K::IsPressdMrlucky;
    IsPressdOX = K::IsPressdOX;
    IsPressdProtein = K::IsPressdProtein;
    IsPressdRuleBreaker = K::IsPressdRuleBreaker;
    IsPressdSense = K::IsPressdSense;
    IsPressdThanderbolt = K::IsPressdThanderbolt;
    IsPressdUnBreakable = K::IsPressdUnBreakable;
    IsPressdWorthLess = K::IsPressdWorthLess;
    NoOfEquipedCard = K::NoOfEquipedCard;
    IsUnlockBig = K::IsUnlockBig;
    IsUnlockFall = K::IsUnlockFall;
    IsUnlockMrlucky = K::IsUnlockMrlucky;
    IsUnlockOX = K::IsUnlockOX;
    IsUnlockProtein = K::IsUnlockProtein;
    IsUnlockRuleBreaker = K::IsUnlockRuleBreaker;
    IsUnlockSense = K::IsUnlockSense;
    IsUnlockThanderbolt = K::IsUnlockThanderbolt;
    IsUnlockUnBreakable = K::IsUnlockUnBreakable;
    IsUnlockWorthLess = K::IsUnlockWorthLess;
}

void PlayerState::refreshShotsAndCards() {
    using S = ShotChoose;
    IsUnlockBlackHole = S::IsUnlockBlackHole;
    IsUnlockForzen = S::IsUnlockForzen;
    IsUnlocklighting = S::IsUnlocklighting;
    IsUnlockLightingT = S::IsUnlockLightingT;
    IsUnlockNova = S::IsUnlockNova;
    IsUnlockNuke = S::IsUnlockNuke;
    IsUnlockPlasma = S::IsUnlockPlasma;
    IsUnlockProton = S::IsUnlockProton;
    IsUnlockRocke = S::IsUnlockRocke;
    IsUnlockSniper = S::IsUnlockSniper;
    IsUnlockSoul = S::IsUnlockSoul;
    IsUnlockSpike = S::IsUnlockSpike;
    IsUnlockIce = S::IsUnlockIce;
    IsEquiped = S::IsEquiped;
    refreshCards();
}

void PlayerState::refreshCharacters() {
    IsUnlockbanda = characterChoose::IsUnlockbanda;
    IsUnlockBlack = characterChoose::IsUnlockBlack;
    IsUnlockHolmes = characterChoose::IsUnlockHolmes;
    IsUnlockRoi = characterChoose::IsUnlockRoi;
    IsEquipedChar = characterChoose::IsEquipedChar;
}

void PlayerState::save() {
    refreshAmounts();
    saveSystem::savePlayer(*this);
}

void PlayerState::saveShot() {
    refreshAmounts();
    refreshShotsAndCards();
    saveSystem::savePlayer(*this);
}

void PlayerState::saveChar() {
    refreshAmounts();
    refreshCharacters();
    saveSystem::savePlayer(*this);
}

void PlayerState::saveCards() {
    refreshAmounts();
    refreshCards();
    saveSystem::savePlayer(*this);
}

void PlayerState::loseMenu() {
    if (engine::GameObject* panel = gameOver.get()) panel->setActive(true);
}

void PlayerState::EverthingDie() {
    for (auto& enemy : RespawnEnemy)
        if (engine::GameObject* e = enemy.get()) e->setActive(false);
    std::vector<engine::GameObject*> found;
    for (const char* tag : {"danger", "bite_danger", "sowrd_danger", "pets"}) {
        found.clear();
        world().findAllWithTag(tag, found);
        for (engine::GameObject* o : found) world().remove(*o);
    }
}

namespace {
// The continue and the replay never wait for the advert nor depend on how it ends.
void askForRewardedAdvert() {
    if (AdController* ads = AdController::instance.get()) ads->ShowRewardedvideo();
}
}  // namespace

void PlayerState::respawn() {
    askForRewardedAdvert();
    loadData();
    startRoutine(RespawnAfterAd());
}

engine::Routine PlayerState::RespawnAfterAd() {
    if (engine::GameObject* panel = gameOver.get()) panel->setActive(false);
    co_await engine::waitSeconds(0.4f);
    if (HealthBarShrink* bar = healtShrink.get()) bar->heal(1000000000);
    world().loadScene(world().sceneBuildIndex());
}

void PlayerState::Rebeat() {
    askForRewardedAdvert();
    startRoutine(ReplayAfterAd());
}

engine::Routine PlayerState::ReplayAfterAd() {
    // The pause menu stopped game time; the wait below needs it running.
    world().time().timeScale = 1;
    if (engine::GameObject* menu = PuaseMenu.get()) menu->setActive(false);
    co_await engine::waitSeconds(0.4f);
    loadData();
    world().loadScene(world().sceneBuildIndex());
}

void PlayerState::everyThingback() {
    for (auto& enemy : RespawnEnemy)
        if (engine::GameObject* e = enemy.get()) e->setActive(true);
    if (HealthBarShrink* bar = healtShrink.get()) bar->heal(30);
}

}  // namespace game
