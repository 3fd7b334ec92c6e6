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

const Stage kStages[] = {
    {"Snack2", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 2, "Snacks",
     false},
    {"Snack3", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 3, "Snacks",
     false},
    {"Snack4", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 4, "Snacks",
     false},
    {"Snack5", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 5, "Snacks",
     false},
    {"Snack6", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 6, "Snacks",
     false},
    {"Snack7", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 7, "Snacks",
     false},
    {"Snack8", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 8, "Snacks",
     false},
    {"Snack9", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 9, "Snacks",
     false},
    {"Snack10", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 10, "Snacks",
    {"Snack11", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 11, "Snacks",
     false},
    {"Snack12", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 12, "Snacks",
     false},
    {"Snack13", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 13, "Snacks",
     false},
    {"Snack14", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 14, "Snacks",
     false},
    {"Snack15", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 15, "Snacks",
     false},
    {"Snack16", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 16, "Snacks",
     false},
    {"Snack17", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 17, "Snacks",
     false},
    {"Snack18", game::SnacksStage::SnackFinsh, &game::playerData::SnackLevelFinshed, 18, "Snacks",
     false},
    {"Colosseum1", game::ColosseumStage::ColosseumFinsh, &game::playerData::ColosseumLevelFinshed,
     1, "Colosseum", true},
    colosseum("Colosseum2", 2),
    colosseum("Colosseum3", 3),
    colosseum("Colosseum4", 4),
    colosseum("Colosseum5", 5),
    colosseum("Colosseum6", 6),
    colosseum("Colosseum7", 7),
    colosseum("Colosseum8", 8),
    colosseum("Colosseum9", 9),
    colosseum("Colosseum10", 10),
    colosseum("Colosseum11", 11),
    colosseum("Colosseum12", 12),
    colosseum("Colosseum13", 13),
    colosseum("Colosseum14", 14),
    colosseum("Colosseum15", 15),
    colosseum("Colosseum16", 16),
    colosseum("Colosseum17", 17),
    colosseum("Colosseum18", 18),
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
