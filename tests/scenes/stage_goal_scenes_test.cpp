// The shipped stages say their goal when they start, count pets against what they
// require, and say on the game-over panel why the stage ended.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/project.h"
#include "engine/services/services.h"
#include "engine/ui/input_script.h"
#include "engine/ui/text_label.h"
#include "support/game_fixture.h"

namespace {

class ShippedStage : public testsupport::GameFixture {
protected:
    void load(const char* scene) {
        makeShippedWorld();
        ASSERT_TRUE(world->loadSceneNow(scene)) << world->lastError();
    }
    std::string text(const char* path) {
        return object(path).getComponent<engine::TextLabel>()->text;
    }
};

TEST_F(ShippedStage, SaysItsGoalCountsItsPetsAndWhyItEnded) {
    struct Case {
        const char* scene;
        const char* goal;
        const char* pets;
        bool knockedOut;  // else the clock runs out
        const char* reason;
    } cases[] = {
        {"Snack1", "Collect 3 pets before the time runs out", "0/3", false,
         "Time's up: 0 of 3 pets"},
        {"Snack1", "Collect 3 pets before the time runs out", "0/3", true, "Knocked out"},
        {"CombatArena", "Survive until the time runs out", "X0", true, "Knocked out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(c.knockedOut ? ", knocked out" : ", out of time"));
        load(c.scene);
        frames(2);
        EXPECT_EQ(text("Canvas/Goal/Text"), c.goal);
        EXPECT_EQ(text("Canvas/Pets"), c.pets);
        EXPECT_EQ(text("Canvas/LevelLabel/Caption"), "Lv");
        seconds(3);
        EXPECT_FALSE(world->find("Canvas/Goal")) << "the banner is gone after three seconds";

        if (c.knockedOut) {
            // One blow that empties the health bar, dealt as a demo script deals it.
            auto script = engine::InputScript::parse(
                "0 call Canvas/healthbar HealthBarShrink decressDmg 1000\n", "knockout.txt");
            world->setFrameStartHook([&script](engine::World& w) { script.apply(w); });
            seconds(0.5);
            world->setFrameStartHook({});
        } else {
            seconds(58);
        }
        ASSERT_TRUE(world->find("Canvas/GameOver"));
        EXPECT_EQ(text("Canvas/GameOver/Reason"), c.reason);
    }
}

}  // namespace
