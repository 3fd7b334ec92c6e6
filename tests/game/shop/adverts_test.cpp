// The advert controller that outlives scenes, and the extra-time button.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "engine/ui/text_label.h"
#include "game/combat/HealthBarShrink.h"
#include "game/shop/AdController.h"
#include "game/shop/timeNow.h"
#include "game/stages/Timer.h"
#include "game/state/PlayerState.h"
#include "support/game_fixture.h"
#include "support/hud_scene.h"
#include "support/ready_ads.h"

namespace {

using game::AdController;

using testsupport::ReadyAds;

// Runs the advert controller and the extra-time button in small scenes given as JSON text, judging
// them by what the advert service recorded and by the stage clock. The controller tests go through
// AdController::instance, a static that outlives a scene, so a later controller must not replace
// it. The extra-time test follows Timer::timeLeft, which the running clock lowers and the button
// sets back.
class Adverts : public testsupport::GameFixture {
protected:
    std::vector<AdController*> controllers() { return shownComponents<AdController>(); }
};

TEST_F(Adverts, TheFirstControllerOutlivesEveryLaterOne) {
    writeScene("Logo", R"({"objects": [{"name": "Ads", "components": [
        {"type": "AdController", "store_id": "first"}]}]})");
    writeScene("Shop", R"({"objects": [{"name": "Ads2", "components": [
        {"type": "AdController", "store_id": "second"}]}, {"name": "Counter"}]})");
    setProject(R"({"scenes": ["Logo", "Shop"]})");
    makeGameWorld();
    ASSERT_TRUE(world->loadSceneNow("Logo"));
    AdController* first = AdController::instance.get();
    ASSERT_TRUE(first);
    EXPECT_TRUE(world->services().ads().isInitialized());
    // The game id is the controller's store_id, so it tells which controller set the service up;
    // the same check after each Shop load shows that "second" did not take over.
    EXPECT_EQ(world->services().ads().gameId(), "first");
    EXPECT_TRUE(world->services().ads().testMode());

    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(world->loadScene("Shop"));
        frames(2);
        // Counter proves that Shop really loaded; a load that did nothing would also leave no
        // Ads2.
        ASSERT_TRUE(world->find("Counter"));
        EXPECT_EQ(controllers(), std::vector<AdController*>{first});
        EXPECT_FALSE(world->find("Ads2"));
        EXPECT_EQ(AdController::instance.get(), first);
        EXPECT_EQ(world->services().ads().gameId(), "first");
    }
}

TEST_F(Adverts, ShowsOnlyWhatTheServiceHasReady) {
    makeGameWorld();
    loadInline(R"({"objects": [{"name": "Ads", "components": [
        {"type": "AdController", "video_id": "plain"}]}]})");
    AdController& ads = *AdController::instance;
    ads.ShowRewardedvideo();
    ads.Showvideo();
    EXPECT_EQ(world->services().ads().showCalls(), 0) << "offline: nothing is ready";

    std::vector<std::string> shown;
    world->services().ads().setProvider(std::make_unique<ReadyAds>(shown, ReadyAds::Ending::Never));
    ads.ShowRewardedvideo();
    ads.Showvideo();
    // Comparing the whole list fixes the ids, their order and one show per call; "plain" is the
    // video_id from the scene.
    EXPECT_EQ(shown, (std::vector<std::string>{"rewardedVideo", "plain"}));
}

// The button starts after the timer whatever the file order, so it captures the
// stage's own time; pressed after the time ran out, the countdown goes on from there.
TEST_F(Adverts, ExtraTimeGivesBackTheCapturedTimeAndTheEnemies) {
    makeGameWorld();
    loadInline(R"({"objects": [
        {"name": "ExtraTime", "components": [{"type": "timeNow"}]},
        {"name": "Hub", "components": [{"type": "PlayerState", "timeBar": 90,
                                        "RespawnEnemy": ["@Walker"]}]},
        )" + testsupport::healthBar() +
               R"(,
        {"name": "Clock", "components": [{"type": "TextLabel"},
                                         {"type": "Timer", "timeBar": 2, "portal": "@Portal"}]},
        {"name": "Portal", "shown": false},
        {"name": "Walker"}]})");
    auto& bar = *object("healthbar").getComponent<game::HealthBarShrink>();
    frames(1);
    bar.decressDmg(50);
    seconds(2.5);
    // 2.5 s outlast the clock's 2 s, and the time left must stop at exactly 0. The Walker listed
    // in RespawnEnemy is gone by then, which gives the button something to bring back.
    ASSERT_EQ(game::Timer::timeLeft, 0.0f);
    ASSERT_FALSE(world->find("Walker"));

    object("ExtraTime").getComponent<game::timeNow>()->PlayAD();
    // 2 is the Timer's timeBar and 90 the hub's, so the value shows which of the two was captured.
    EXPECT_EQ(game::Timer::timeLeft, 2.0f);
    EXPECT_FALSE(world->find("ExtraTime"));
    EXPECT_TRUE(world->find("Walker"));
    // A bar of 100 less the hit of 50 leaves 50, so 80 means the press gave back 30 and did not
    // refill the bar.
    EXPECT_EQ(bar.healthSystem->healthAmount, 80.0f);
    seconds(1);
    EXPECT_NEAR(game::Timer::timeLeft, 1.0f, 0.02f);
    EXPECT_TRUE(world->find("Walker")) << "the countdown runs again";
    EXPECT_TRUE(world->find("Portal")) << "the panel already shown stays shown";
}

}  // namespace
