// The stages drawn as grids played headless from their committed demos: each demo
// reaches its stage's exit, which records the stage as finished, writes the save and
// returns to its mode's selection screen.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/services/services.h"
#include "engine/ui/input_script.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/SnacksStage.h"
#include "game/state/playerData.h"
#include "game/state/saveSystem.h"
#include "support/game_fixture.h"

namespace {

struct Stage {
    const char* scene;
    int& reg;
    int game::playerData::*saved;
    int number;
    const char* selection;
    bool characterLeaves;
};

// A snack stage: its exit records the stage in the snack register and returns to the
// snack stages, the character staying for the celebration.
Stage snack(const char* scene, int number) {
    return {scene,
            game::SnacksStage::SnackFinsh,
            &game::playerData::SnackLevelFinshed,
            number,
            "Snacks",
            false};
}

// A colosseum stage: its exit records the stage in the colosseum register, removes
// the character and returns to the colosseum stages.
Stage colosseum(const char* scene, int number) {
    return {scene,
            game::ColosseumStage::ColosseumFinsh,
            &game::playerData::ColosseumLevelFinshed,
            number,
            "Colosseum",
            true};
}

// Snack1 has a test of its own (snack1_test.cpp), with its teaching signs.
const Stage kStages[] = {
    snack("Snack2", 2),           snack("Snack3", 3),           snack("Snack4", 4),
    snack("Snack5", 5),           snack("Snack6", 6),           snack("Snack7", 7),
    snack("Snack8", 8),           snack("Snack9", 9),           snack("Snack10", 10),
    snack("Snack11", 11),         snack("Snack12", 12),         snack("Snack13", 13),
    snack("Snack14", 14),         snack("Snack15", 15),         snack("Snack16", 16),
    snack("Snack17", 17),         snack("Snack18", 18),         colosseum("Colosseum1", 1),
    colosseum("Colosseum2", 2),   colosseum("Colosseum3", 3),   colosseum("Colosseum4", 4),
    colosseum("Colosseum5", 5),   colosseum("Colosseum6", 6),   colosseum("Colosseum7", 7),
    colosseum("Colosseum8", 8),   colosseum("Colosseum9", 9),   colosseum("Colosseum10", 10),
    colosseum("Colosseum11", 11), colosseum("Colosseum12", 12), colosseum("Colosseum13", 13),
    colosseum("Colosseum14", 14), colosseum("Colosseum15", 15), colosseum("Colosseum16", 16),
    colosseum("Colosseum17", 17), colosseum("Colosseum18", 18),
};

class StageDemo : public testsupport::GameFixture, public ::testing::WithParamInterface<Stage> {};

TEST_P(StageDemo, TheDemoReachesTheExitWhichRecordsSavesAndReturns) {
    const Stage& s = GetParam();
    makeShippedWorld();
    ASSERT_TRUE(world->loadSceneNow(s.scene)) << world->lastError();
    auto script =
        engine::InputScript::load(std::string(GAME_ASSETS_DIR) + "/demos/" + s.scene + ".txt");
    world->setFrameStartHook([&](engine::World& w) { script.apply(w); });

    while (!world->find("Cool") && !script.finished()) world->step(kFrame);
    ASSERT_TRUE(world->find("Cool")) << "the exit was never reached";
    EXPECT_TRUE(world->find("ExitPortal/Confetti"));
    EXPECT_EQ(s.reg, s.number);
    auto saved = game::saveSystem::LoadData();
    ASSERT_TRUE(saved) << "saved at the touch";
    EXPECT_EQ((*saved).*s.saved, s.number);
    seconds(0.2);
    EXPECT_EQ(!world->find("Player"), s.characterLeaves);

    while (!script.finished()) world->step(kFrame);
    seconds(0.1);
    EXPECT_EQ(world->sceneName(), s.selection);
    for (const std::string& e : errors()) EXPECT_EQ(e.rfind("not found save", 0), 0u) << e;
}

INSTANTIATE_TEST_SUITE_P(Grids, StageDemo, ::testing::ValuesIn(kStages),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
