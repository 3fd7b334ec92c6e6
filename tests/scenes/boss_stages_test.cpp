// Each boss stage played headless from its committed demo: the opening dialogue is
// tapped away, the base shot wins the fight, the shower lands in the registers and
// the exit portal opens.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/ui/control_router.h"
#include "engine/ui/input_script.h"
#include "game/bosses/BossDamgad.h"
#include "game/class_values.h"
#include "game/combat/HealthBarShrink.h"
#include "support/game_fixture.h"

namespace {

struct BossStage {
    const char* scene;
    const char* demo;
    double minutes;  // how long the demo may take at most
};

class BossStages : public testsupport::GameFixture,
                   public ::testing::WithParamInterface<BossStage> {};

TEST_P(BossStages, TheDemoWinsTheFightAndOpensThePortal) {
    const BossStage& stage = GetParam();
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
    // through the shower, which it collects.
    frames(150);
    EXPECT_EQ(world->time().timeScale, 1);
    world->input().setJoystick(1, 0);
    seconds(6);
    EXPECT_GT(coins(), coinsBefore);
    EXPECT_TRUE(world->find("ExitPortal"));
}

INSTANTIATE_TEST_SUITE_P(Stages, BossStages,
                         ::testing::Values(BossStage{"Boss1", "boss1.txt", 3},
                                           BossStage{"Boss2", "boss2.txt", 3},
                                           BossStage{"Boss3", "boss3.txt", 3},
                                           BossStage{"Boss4", "boss4.txt", 3}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
