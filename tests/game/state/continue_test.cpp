// Continue after game over, replay from the pause menu, and the enemies brought back
// after the extra-time advert.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "engine/ui/text_label.h"
#include "game/combat/HealthBarShrink.h"
#include "game/combat/HitCounter.h"
#include "game/shop/AdController.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "support/game_fixture.h"
#include "support/hud_scene.h"
#include "support/ready_ads.h"

namespace {

using game::PlayerState;

using testsupport::ReadyAds;

// Bat is both listed and tagged, Walker is only listed, and Saw and Pet are only tagged, which
// covers the ways an object can leave the stage. The hub gives no timeBar here; the 60 comes from
// the Timer.
const std::string kStage = R"({"objects": [
    {"name": "Ads", "components": [{"type": "AdController"}]},
    {"name": "Hub", "components": [{"type": "PlayerState", "gameOver": "@GameOver",
                                    "PuaseMenu": "@Pause", "RespawnEnemy": ["@Walker", "@Bat"]}]},
    )" + testsupport::healthBar(R"(, "gameOver": "@GameOver")") +
                           R"(,
    {"name": "Clock", "components": [{"type": "TextLabel"}, {"type": "Timer", "timeBar": 60}]},
    {"name": "GameOver", "shown": false},
    {"name": "Pause", "shown": false},
    {"name": "Walker"}, {"name": "Bat", "tag": "bite_danger"},
    {"name": "Saw", "tag": "danger"}, {"name": "Pet", "tag": "pets"}]})";

// The stage is a scene file named in a project, not inline text, because continue and replay load
// the current scene again. With Menu listed first, a reload that went to the first scene would
// fail the sceneName() check.
class Continue : public testsupport::GameFixture {
protected:
    Continue() {
        writeScene("Menu", R"({"objects": []})");
        writeScene("Stage", kStage);
        setProject(R"({"scenes": ["Menu", "Stage"]})");
        makeGameWorld();
        EXPECT_TRUE(world->loadSceneNow("Stage"));
    }
    game::HealthBarShrink& bar() {
        return *object("healthbar").getComponent<game::HealthBarShrink>();
    }
    std::string number() {
        return object("healthbar/healthAmount").getComponent<engine::TextLabel>()->text;
    }

    // Saves 10 coins, then plays on: 25 coins, hits, pets, damage, time gone.
    void playABit() {
        frames(1);
        // 10 coins reach the file and 25 exist only in memory, so finding 10 later proves that the
        // save was read again.
        game::ScoreCoins::CoinsAmount = 10;
        PlayerState::ps->save();
        game::ScoreCoins::CoinsAmount = 25;
        game::HitCounter::hitCount = 7;
        game::petsCollect::PetsAmount = 2;
        // Leaves 60 of 100 health, and the two seconds below take the clock from 60 to about 58,
        // so a reload has both to restore.
        bar().decressDmg(40);
        seconds(2);
    }
    // The stage came back: a fresh hub, the saved coins, a full bar, a new attempt.
    void expectFreshStage(const engine::Ref<PlayerState>& oldHub) {
        // The reference was taken before the reload and turns empty when its hub is destroyed,
        // which is how a new scene is told from one that was merely reset.
        EXPECT_FALSE(oldHub) << "the scene was reloaded";
        ASSERT_TRUE(PlayerState::ps);
        EXPECT_EQ(world->sceneName(), "Stage");
        EXPECT_EQ(game::ScoreCoins::CoinsAmount, 10);
        EXPECT_EQ(game::HitCounter::hitCount, 0);
        EXPECT_EQ(game::petsCollect::PetsAmount, 0);
        frames(1);
        EXPECT_EQ(number(), "100");
        EXPECT_TRUE(world->find("Saw"));
        // Callers arrive about 0.05 s after the reload, and one more frame has run above, so a new
        // countdown is already slightly below 60.
        EXPECT_NEAR(game::Timer::timeLeft, 60.0f, 0.1f) << "a new countdown";
    }
};

TEST_F(Continue, ContinueHidesThePanelAtOnceAndReloadsTheStageAfterFourTenths) {
    playABit();
    // Far more than the health left, so the bar reaches zero and opens the game over panel.
    bar().decressDmg(1000);
    frames(2);
    ASSERT_TRUE(world->find("GameOver"));
    engine::Ref<PlayerState> hub = PlayerState::ps;

    PlayerState::ps->respawn();
    // No frame has run since respawn(), so hiding the panel and resetting the counters must happen
    // inside the call; only the reload is delayed.
    EXPECT_FALSE(world->find("GameOver"));
    EXPECT_EQ(game::HitCounter::hitCount, 0);
    EXPECT_EQ(game::petsCollect::PetsAmount, 0);
    EXPECT_EQ(game::Timer::timeLeft, 60.0f);
    // 0.35 s and then 0.45 s in total enclose the delay of 0.4 s from both sides.
    seconds(0.35);
    EXPECT_TRUE(hub) << "not before 0.4 s";
    seconds(0.1);
    expectFreshStage(hub);
}

TEST_F(Continue, ReplayFromAPausedGameUnpausesAndReloads) {
    playABit();
    world->time().timeScale = 0;
    // find() does not return hidden objects, so the panel has to be looked up in the full list to
    // be shown.
    for (const auto& o : world->objects())
        if (o->name == "Pause") o->setActive(true);
    engine::Ref<PlayerState> hub = PlayerState::ps;

    PlayerState::ps->Rebeat();
    EXPECT_EQ(world->time().timeScale, 1.0f);
    EXPECT_FALSE(world->find("Pause"));
    seconds(0.35);
    EXPECT_TRUE(hub);
    seconds(0.1);
    expectFreshStage(hub);
}

// Online or offline, the continue and the replay go on; online, each asks for one
// rewarded advert. The controller survives the reload, and stays the only one.
TEST_F(Continue, AdvertsAreAskedForButNeverAwaited) {
    for (bool online : {false, true}) {
        // All four passes share one world, each starting from the stage that the previous one
        // reloaded. Every reload brings the scene's own Ads object again, so a controller that did
        // not give way would raise the count below.
        for (const char* op : {"respawn", "Rebeat"}) {
            SCOPED_TRACE(std::string(op) + (online ? " online" : " offline"));
            std::vector<std::string> shown;
            if (online) world->services().ads().setProvider(std::make_unique<ReadyAds>(shown));
            playABit();
            engine::Ref<PlayerState> hub = PlayerState::ps;
            if (std::string(op) == "respawn")
                PlayerState::ps->respawn();
            else
                PlayerState::ps->Rebeat();
            EXPECT_EQ(shown, online ? std::vector<std::string>{"rewardedVideo"}
                                    : std::vector<std::string>{});
            seconds(0.45);
            expectFreshStage(hub);
            std::vector<game::AdController*> controllers;
            world->findComponents(controllers);
            EXPECT_EQ(controllers.size(), 1u);
            // The provider records into shown, which ends with this pass, so it has to be taken
            // out first. This also makes the next pass start without adverts.
            world->services().ads().setProvider(nullptr);
        }
    }
}

// An advert that stays on screen until the test ends it, as the player would.
class AdvertOnScreen : public engine::AdProvider {
public:
    // One advert at a time: while a callback is held, no other is ready.
    bool isReady(std::string_view) override { return !done; }
    void show(std::string_view, std::function<void(engine::AdResult)> d) override {
        done = std::move(d);
    }
    // The callback is taken out before it runs, so isReady() is already true again inside it.
    // Calling this with no advert on screen would throw std::bad_function_call.
    void end() { std::exchange(done, {})(engine::AdResult::Skipped); }
    std::function<void(engine::AdResult)> done;
};

// The replay unpauses the game, but while its advert is on screen nothing moves; once
// the advert is gone the stage reloads 0.4 s later and plays at full speed.
TEST_F(Continue, ReplayWaitsBehindItsAdvertAndThenPlaysUnpaused) {
    auto ads = std::make_unique<AdvertOnScreen>();
    // The service takes ownership in the next statement. The reference stays usable as long as
    // this provider is not replaced.
    AdvertOnScreen& advert = *ads;
    world->services().ads().setProvider(std::move(ads));
    playABit();
    world->time().timeScale = 0;  // the pause menu
    engine::Ref<PlayerState> hub = PlayerState::ps;
    const float left = game::Timer::timeLeft;

    PlayerState::ps->Rebeat();
    ASSERT_TRUE(advert.done) << "the advert is on screen";
    // Much longer than the 0.4 s delay, so the old hub can still be alive only because the delay
    // does not run behind the advert. The time left must match exactly, as not even one frame may
    // count.
    seconds(3);
    EXPECT_TRUE(hub);
    EXPECT_EQ(game::Timer::timeLeft, left);

    advert.end();
    // The delay is measured from the end of the advert: 0.35 s is still too early, and 0.45 s is
    // past it.
    seconds(0.35);
    EXPECT_TRUE(hub);
    seconds(0.1);
    expectFreshStage(hub);
    EXPECT_EQ(world->time().scale(), 1.0f);
}

TEST_F(Continue, EveryThingbackShowsOnlyTheListedObjectsAndHealsThirty) {
    frames(1);
    bar().decressDmg(50);
    PlayerState::ps->EverthingDie();
    frames(1);
    ASSERT_FALSE(world->find("Walker"));
    ASSERT_FALSE(world->find("Saw"));

    // 50 health are left after the damage, and 30 more make 80. The label is read before another
    // frame, so the call itself must update it.
    PlayerState::ps->everyThingback();
    EXPECT_EQ(number(), "80");
    frames(1);
    EXPECT_TRUE(world->find("Walker"));
    EXPECT_TRUE(world->find("Bat")) << "hidden before the removal by tag, so kept";
    EXPECT_FALSE(world->find("Saw"));
    EXPECT_FALSE(world->find("Pet"));
}

}  // namespace
