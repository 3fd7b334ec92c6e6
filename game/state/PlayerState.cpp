#include "game/state/PlayerState.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/combat/HealthBarShrink.h"
#include "game/combat/HitCounter.h"
#include "game/shop/AdController.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"
#include "game/state/registerLinks.h"
#include "game/state/saveSystem.h"
#include "game/ui/SoundCue.h"

namespace game {

// The start steps of a stage run in this order (see the start orders in
// register_state.cpp and the stages' registration): LevelUp first, so the saved
// level and experience replace its starting values; then this hub; then Timer, so
// the stage's time is the Timer's own length, which it writes into this hub.
void PlayerState::onStart() {
    if (engine::GameObject* bar = world().find("healthbar"))
        healtShrink = bar->getComponent<HealthBarShrink>();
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
    if (auto d = saveSystem::LoadData()) restoreRegisters(*d, false);
}

void PlayerState::loadShots() {
    if (auto d = saveSystem::LoadData()) restoreRegisters(*d, true);
}

// The four saves write the same file for the same registers; they differ only in
// which of the hub's mirrors they refresh first.
void PlayerState::save() {
    refreshMirrors(*this, RegisterLink::Amounts);
    saveSystem::savePlayer(*this);
}

void PlayerState::saveShot() {
    refreshMirrors(*this, RegisterLink::Amounts | RegisterLink::Shots | RegisterLink::Cards);
    saveSystem::savePlayer(*this);
}

void PlayerState::saveChar() {
    refreshMirrors(*this, RegisterLink::Amounts | RegisterLink::Characters);
    saveSystem::savePlayer(*this);
}

void PlayerState::saveCards() {
    refreshMirrors(*this, RegisterLink::Amounts | RegisterLink::Cards);
    saveSystem::savePlayer(*this);
}

void PlayerState::loseMenu() {
    if (engine::GameObject* panel = gameOver.get()) panel->setActive(true);
    GameOverSound::Isdo = true;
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
