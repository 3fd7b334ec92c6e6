// The whole game from the logo, played headless from its committed demo with presses
// at the buttons' points as a player's finger makes them: the start menu, the main
// menu, the snack stages, the first stage played to its exit and back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/services/services.h"
#include "engine/ui/input_script.h"
#include "game/stages/SnacksStage.h"
#include "game/state/playerData.h"
#include "game/state/saveSystem.h"
#include "support/game_fixture.h"

namespace {

class GameFlow : public testsupport::GameFixture {};

TEST_F(GameFlow, FromTheLogoTheFirstSnackStageIsFinishedAndTheSecondOpens) {
    makeShippedWorld();
    world->services().setScreenSize(1280, 720);
    ASSERT_TRUE(world->loadSceneNow(world->project().scenes.front())) << world->lastError();
    auto script = engine::InputScript::load(std::string(GAME_ASSETS_DIR) + "/demos/flow.txt");
    world->setFrameStartHook([&](engine::World& w) { script.apply(w); });

    std::vector<std::string> visited{world->sceneName()};
    while (!script.finished()) {
        world->step(kFrame);
        if (world->sceneName() != visited.back()) visited.push_back(world->sceneName());
    }
    seconds(0.6);  // the selection screen's locks have opened
    EXPECT_EQ(visited, (std::vector<std::string>{"Logo", "StartMenu", "Game", "Snacks", "Snack1",
                                                 "Snacks"}));
    EXPECT_EQ(game::SnacksStage::SnackFinsh, 1);
    auto saved = game::saveSystem::LoadData();
    ASSERT_TRUE(saved) << "the exit saved";
    EXPECT_EQ(saved->SnackLevelFinshed, 1);
    EXPECT_FALSE(world->find("Canvas/Stage2/Lock"));
    EXPECT_TRUE(world->find("Canvas/Stage3/Lock"));
    for (const std::string& e : errors()) EXPECT_EQ(e.rfind("not found save", 0), 0u) << e;
}

}  // namespace
