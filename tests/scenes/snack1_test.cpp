// The first real stage played headless from its committed demo: the character walks,
// jumps, collects, shoots the walkers dead, rides the jump pad, climbs a wall, dashes
// over it and reaches the exit portal when the clock runs out; the exit records the stage and
// saves, the registers and the save file show what was collected, and the snack
// selection screen follows.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/services/services.h"
#include "engine/ui/input_script.h"
#include "engine/ui/text_label.h"
#include "game/state/playerData.h"
#include "game/state/saveSystem.h"
#include "support/game_fixture.h"

namespace {

class Snack1 : public testsupport::GameFixture {
protected:
    void SetUp() override {
        makeShippedWorld();
        ASSERT_TRUE(world->loadSceneNow("Snack1")) << world->lastError();
        script = std::make_unique<engine::InputScript>(
            engine::InputScript::load(std::string(GAME_ASSETS_DIR) + "/demos/Snack1.txt"));
        world->setFrameStartHook([this](engine::World& w) { script->apply(w); });
    }
    // Runs until this many seconds since the start.
    void until(double t) {
        while (world->time().unscaledTime + kFrame / 2 < t) world->step(kFrame);
    }
    engine::Vec3 player() { return object("Player").transform.position(); }
    nlohmann::json reg(const char* name) { return game::dumpRegisters().at(name); }
    bool shown(const char* name) { return world->find(name) != nullptr; }

    std::unique_ptr<engine::InputScript> script;
};

TEST_F(Snack1, TheDemoPlaysTheStageFromStartToTheExit) {
    until(1.5);  // walked right, jumped onto the first step, took the coins on the way
    EXPECT_GT(player().x, 10);
    EXPECT_GT(player().y, 2);
    EXPECT_GE(reg("ScoreCoins.CoinsAmount").get<int>(), 4);

    until(4.0);  // the first walker is shot dead ahead of the character
    EXPECT_FALSE(shown("Grunt1"));
    EXPECT_GE(reg("HitCounter.hitCount").get<int>(), 2);
    EXPECT_GT(reg("LevelUp.experience").get<int>() + reg("LevelUp.level").get<int>(), 0);

    until(7.0);  // the jump pad threw it up onto the high ledge with the key
    EXPECT_GT(player().y, 7.5);
    until(8.0);
    EXPECT_EQ(reg("key.KeyAmount"), 1);

    until(16.8);  // holding on to the wall before the exit and climbing it
    EXPECT_NEAR(player().x, 101.6, 0.5);
    EXPECT_GT(player().y, 3);
    until(18.8);  // dashed over its top and ran on to the end wall
    EXPECT_GT(player().x, 110);

    until(59.5);  // waiting by the end: every walker and pet is gone, no exit yet
    for (const char* gone : {"Grunt1", "Grunt2", "Grunt3", "Pet0", "Pet1", "Pet2"})
        EXPECT_FALSE(shown(gone)) << gone;
    EXPECT_FALSE(shown("ExitPortal"));

    // Into the open portal: the exit celebrates, records the first snack stage as
    // finished and saves at once, and returns to the snack stages 2.5 s later.
    while (!shown("Cool") && world->time().unscaledTime < 63) world->step(kFrame);
    ASSERT_TRUE(shown("Cool")) << "the exit was never reached";
    const double touched = world->time().unscaledTime;
    ASSERT_TRUE(shown("ExitPortal/Confetti"));
    ASSERT_TRUE(shown("Player"));
    EXPECT_FALSE(shown("GameOver"));
    EXPECT_LT(std::abs(player().x - object("ExitPortal").transform.position().x), 1.2f);
    EXPECT_EQ(reg("SnacksStage.SnackFinsh"), 1);

    const int coins = reg("ScoreCoins.CoinsAmount");
    EXPECT_GE(coins, 12);  // the twelve along the way, and whatever the walkers dropped
    EXPECT_EQ(reg("petsCollect.PetsAmount"), 3);
    EXPECT_EQ(object("Canvas/Pets").getComponent<engine::TextLabel>()->text, "3/3");
    EXPECT_EQ(reg("LegendryBook.LegendryBookAmount"), 1);
    EXPECT_EQ(reg("RaraBook.RaraBookAmount"), 1);
    EXPECT_EQ(reg("Actichment.ActichmentAmount"), 1);
    EXPECT_GE(reg("LevelUp.level").get<int>(), 1);
    EXPECT_GE(reg("HitCounter.hitCount").get<int>(), 6);

    auto saved = game::saveSystem::LoadData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coin, coins);
    EXPECT_EQ(saved->keys, 1);
    EXPECT_EQ(saved->legendryBook, 1);
    EXPECT_EQ(saved->raraBook, 1);
    EXPECT_EQ(saved->actichment, 1);
    EXPECT_EQ(saved->level, reg("LevelUp.level").get<int>());
    EXPECT_EQ(saved->SnackLevelFinshed, 1);

    until(touched + 2.45);
    EXPECT_EQ(world->sceneName(), "Snack1");
    until(touched + 2.7);
    EXPECT_EQ(world->sceneName(), "Snacks");
    until(65.5);
    EXPECT_TRUE(script->finished());
    // The only error line is the hub's note that there was no save yet at the start.
    for (const std::string& e : errors()) EXPECT_EQ(e.rfind("not found save", 0), 0u) << e;
}

}  // namespace
