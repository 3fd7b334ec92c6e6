// Each boss stage played headless from its committed demo: the opening dialogue is
// tapped away, the base shot wins the fight, the exit portal opens, and the character
// walks through the shower, which lands in the registers, into the portal: the stage
// is recorded as finished, saved, and the boss selection screen comes back.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/services/services.h"
#include "engine/ui/control_router.h"
#include "engine/ui/input_script.h"
#include "game/bosses/BossDamgad.h"
#include "game/class_values.h"
#include "game/combat/HealthBarShrink.h"
#include "game/stages/BossStage.h"
#include "game/state/playerData.h"
#include "game/state/saveSystem.h"
#include "support/game_fixture.h"

namespace {

struct BossFight {
    const char* scene;
    const char* demo;
    int number;      // the stage's number among the boss stages
    double minutes;  // how long the demo may take to win at most
};

class BossStages : public testsupport::GameFixture,
                   public ::testing::WithParamInterface<BossFight> {};

TEST_P(BossStages, TheDemoWinsTheFightAndLeavesThroughThePortal) {
    const BossFight& stage = GetParam();
    world = std::make_unique<engine::World>(registry, engine::Project::load(GAME_ASSETS_DIR));
    world->services().setDataDir(dataDir.path());
    world->services().setScreenSize(1280, 720);
    ASSERT_TRUE(world->loadSceneNow(stage.scene)) << world->lastError();
    engine::ControlRouter router(*world);
    auto script = std::make_unique<engine::InputScript>(
        engine::InputScript::load(std::string(GAME_ASSETS_DIR) + "/demos/" + stage.demo));
    world->setFrameStartHook([&](engine::World& w) { script->apply(w, router); });

    frames(60);
    EXPECT_EQ(world->time().timeScale, 1) << "the opening dialogue was tapped away";
    const auto coins = [] { return game::dumpRegisters().at("ScoreCoins.CoinsAmount").get<int>(); };
    const int coinsBefore = coins();
    double wonAt = -1;
    while (world->time().unscaledTime < stage.minutes * 60) {
        world->step(kFrame);
        const float health = object("Canvas/healthbar")
                                 .getComponent<game::HealthBarShrink>()
                                 ->healthSystem->healthAmount;
        ASSERT_GT(health, 0) << "the character fell at " << world->time().unscaledTime
                             << " s, the boss at " << game::BossDamgad::hp;
        if (!world->findComponent<game::BossDamgad>()) {
            wonAt = world->time().unscaledTime;
            break;
        }
    }
    ASSERT_GT(wonAt, 0) << "the boss still has " << game::BossDamgad::hp;
    // The demo lands nearly every shot; a player who also dodges takes longer.
    EXPECT_GE(wonAt, 40) << "a fight, not a walk-over";
    EXPECT_TRUE(world->find("ExitPortal"));

    // The demo's Return answers the death dialogue; then the character walks right
    // through the shower into the portal beyond it.
    while (!world->find("Cool") && !script->finished()) world->step(kFrame);
    ASSERT_TRUE(world->find("Cool")) << "the portal was never reached";
    const double touchedAt = world->time().unscaledTime;
    EXPECT_GT(coins(), coinsBefore) << "the shower was collected on the way";
    EXPECT_EQ(game::BossStage::BossFinsh, stage.number);
    auto saved = game::saveSystem::LoadData();
    ASSERT_TRUE(saved) << "saved at the touch";
    EXPECT_EQ(saved->BossFinshed, stage.number);
    seconds(0.2);
    EXPECT_FALSE(world->find("Player")) << "taken out by the portal";
    EXPECT_EQ(world->sceneName(), stage.scene);
    while (world->sceneName() == stage.scene && world->time().unscaledTime < touchedAt + 3)
        world->step(kFrame);
    EXPECT_EQ(world->sceneName(), "Bosses");
    EXPECT_GE(world->time().unscaledTime - touchedAt, 2.5);
    for (const std::string& e : errors()) EXPECT_EQ(e.rfind("not found save", 0), 0u) << e;
}

INSTANTIATE_TEST_SUITE_P(Stages, BossStages,
                         ::testing::Values(BossFight{"Boss1", "boss1.txt", 1, 3},
                                           BossFight{"Boss2", "boss2.txt", 2, 3},
                                           BossFight{"Boss3", "boss3.txt", 3, 3},
                                           BossFight{"Boss4", "boss4.txt", 4, 3}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
