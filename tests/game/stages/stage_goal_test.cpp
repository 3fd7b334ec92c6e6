// What the stage asks of the player, said at its start; the pet counter against the
// pets required; and why the game-over panel opened.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/text_label.h"
#include "game/combat/HealthBarShrink.h"
#include "game/state/CounterDisplay.h"
#include "support/game_fixture.h"
#include "support/hud_scene.h"

namespace {

// A stage whose Timer has the given fields, with the goal banner, the pet counter and
// the game-over panel with its reason, all reading that Timer.
std::string stage(const std::string& timer) {
    // The timer argument is spliced into the Timer's field list right before its closing brace, so
    // it must be bare JSON fields with no trailing comma. Portal and GameOver start hidden, so
    // finding either one later means the stage opened it.
    return R"({"objects": [
        {"name": "Hub", "components": [{"type": "PlayerState", "gameOver": "@GameOver"}]},
        )" +
           testsupport::healthBar(R"(, "gameOver": "@GameOver")") + R"(,
        {"name": "Clock", "components": [{"type": "TextLabel"},
            {"type": "Timer", "timeBar": 5, "portal": "@Portal", "gameOver": "@GameOver", )" +
           timer + R"(}]},
        {"name": "Goal", "components": [{"type": "StageGoal", "timer": "@Clock"}],
         "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]},
        {"name": "Pets", "components": [{"type": "TextLabel"},
                                        {"type": "petsCollect", "goal": "@Clock"}]},
        {"name": "Portal", "shown": false},
        {"name": "GameOver", "shown": false, "children": [
            {"name": "Reason", "components": [{"type": "TextLabel"},
                                              {"type": "GameOverReason", "timer": "@Clock"}]}]}]})";
}

class Goal : public testsupport::GameFixture {
protected:
    // Dereferences the component unchecked, so the path must name an object that carries a
    // TextLabel.
    std::string text(const char* path) {
        return object(path).getComponent<engine::TextLabel>()->text;
    }
};

TEST_F(Goal, TheGoalTheCounterAndTheReasonFollowThePetsTheStageRequires) {
    // A null reason stands for the portal outcome and drives three checks at once: panel shut,
    // portal open, no reason text to read.
    struct Case {
        const char* timer;
        int found;
        bool knockedOut;  // else the clock runs out
        const char* goal;
        const char* counter;
        const char* reason;  // nullptr: no game over, the portal opens
    } cases[] = {
        {R"("ApplyPets": true, "pets": 3)", 1, false, "Collect 3 pets before the time runs out",
         "1/3", "Time's up: 1 of 3 pets"},
        {R"("ApplyPets": true, "pets": 1)", 0, false, "Collect 1 pet before the time runs out",
         "0/1", "Time's up: 0 of 1 pet"},
        {R"("ApplyPets": true, "pets": 3)", 3, false, "Collect 3 pets before the time runs out",
         "3/3", nullptr},
        {R"("ApplyPets": true, "pets": 3)", 3, true, "Collect 3 pets before the time runs out",
         "3/3", "Knocked out"},
        {R"("ApplyPets": false, "pets": 3)", 2, true, "Survive until the time runs out", "X2",
         "Knocked out"},
        {R"("ApplyPets": false)", 0, false, "Survive until the time runs out", "X0", nullptr},
    };
    // PetsAmount is static and outlives each world, so every case assigns it, zero included;
    // otherwise the second row would still see the 1 left by the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timer) + ", found " + std::to_string(c.found));
        makeGameWorld();
        loadInline(stage(c.timer));
        frames(1);
        EXPECT_EQ(text("Goal/Text"), c.goal);
        game::petsCollect::PetsAmount = c.found;
        frames(1);
        EXPECT_EQ(text("Pets"), c.counter);

        // The blow lands within the first frames of a 5 s clock, and half a second later the clock
        // is still far from out, so only the knock-out can have opened the panel. The other cases
        // wait 5.5 s to get past the timeBar of 5.
        if (c.knockedOut)
            object("healthbar").getComponent<game::HealthBarShrink>()->decressDmg(1000);
        seconds(c.knockedOut ? 0.5 : 5.5);
        EXPECT_EQ(world->find("GameOver") != nullptr, c.reason != nullptr);
        EXPECT_EQ(world->find("Portal") != nullptr, c.reason == nullptr);
        // The guard also keeps a null pointer out of the comparison with a std::string, which is
        // undefined behaviour.
        if (c.reason) {
            EXPECT_EQ(text("GameOver/Reason"), c.reason);
        }
    }
}

TEST_F(Goal, TheBannerGoesAfterThreeSecondsOfPlay) {
    makeGameWorld();
    loadInline(stage(R"("ApplyPets": true, "pets": 3)"));
    seconds(1);
    world->time().timeScale = 0;  // paused: the banner waits too
    // If paused time counted, the banner would be gone by the end of this wait. Play time is 1 +
    // 1.9 = 2.9 s at the first check and 3.1 s at the second, both short of the 5 s clock.
    seconds(5);
    world->time().timeScale = 1;
    seconds(1.9);
    EXPECT_TRUE(world->find("Goal"));
    seconds(0.2);
    EXPECT_FALSE(world->find("Goal"));
}

}  // namespace
