// The shipped pause and game-over panels, placed in a small stage as a stage places
// them, pressed by taps at their buttons' middles.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/panel.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "game/ui/SoundCue.h"
#include "support/shipped_scene.h"

namespace {

// The hub is handed to the panels' buttons that need it through overrides.
constexpr const char* kStage = R"({"objects": [
    {"name": "Hub", "components": [{"type": "PlayerState", "gameOver": "@Canvas/GameOver",
                                    "PuaseMenu": "@Canvas/Pause/Panel", "timeBar": 40}]},
    {"template": "SoundCues"},
    {"name": "Canvas", "children": [
        {"name": "Clock", "components": [{"type": "TextLabel"},
            {"type": "Timer", "timeBar": 40, "gameOver": "@Canvas/GameOver"}]},
        {"template": "PausePanel", "name": "Pause",
         "overrides": {"Panel/Replay:Button": {"target": "@Hub"}}},
        {"template": "GameOverPanel", "name": "GameOver",
         "overrides": {"Continue:Button": {"target": "@Hub"},
                       "Reason:GameOverReason": {"timer": "@Canvas/Clock"}}},
        {"template": "ExtraTimeButton", "name": "ExtraTime", "position": [1180, 560]}]}]})";

// Every test starts in a freshly loaded Stage, with the world set up to receive taps on its
// controls.
class Panels : public testsupport::ShippedScene {
protected:
    void SetUp() override {
        useShippedTemplates();
        // The scenes and the project are written before the world is made. Both names are also in
        // the project's list, which the buttons' scene changes rely on.
        writeScene("Stage", kStage);
        // A minimal scene, enough for the Home button to have somewhere to go.
        writeScene("Game", R"({"objects": [{"name": "MainMenu"}]})");
        setProject(R"({"scenes": ["Stage", "Game"], "layers": ["Default", "Ground", "Player",
            "Enemy", "Shot", "Pickup", "UI"]})");
        makeGameWorld();
        world->services().setScreenSize(1280, 720);
        pressThisWorld();
        ASSERT_TRUE(world->loadSceneNow("Stage")) << world->lastError();
        // Lets the stage run briefly, so tests begin with its components already at work.
        frames(2);
    }
};

TEST_F(Panels, ThePausePanelStopsTimeAndTakesTheControlsUntilContinue) {
    // Taps the label inside the button, so the press has to reach the button from its child.
    tap("Canvas/Pause/PauseButton/Label");
    EXPECT_EQ(world->time().timeScale, 0);
    ASSERT_TRUE(shown("Canvas/Pause/Panel"));
    EXPECT_EQ(engine::fullScreenPanel(*world),
              object("Canvas/Pause/Panel").getComponent<engine::Panel>());
    // Copied because timeLeft is static and shared. With the time scale at 0, the 60 frames must
    // not change it at all, so exact equality is right.
    const float left = game::Timer::timeLeft;
    frames(60);
    EXPECT_EQ(game::Timer::timeLeft, left);
    tap("Canvas/Pause/Panel/Continue");
    EXPECT_EQ(world->time().timeScale, 1);
    EXPECT_FALSE(shown("Canvas/Pause/Panel"));
}

TEST_F(Panels, ReplayFromThePausePanelRestartsTheStageRunning) {
    game::ScoreCoins::CoinsAmount = 12;
    // Saves 12 coins, and the 30 set next is never saved. After the replay the count tells which
    // value was restored.
    game::PlayerState::ps->save();
    game::ScoreCoins::CoinsAmount = 30;
    // Kept only to compare addresses. The reload replaces this hub, so the pointer must not be
    // followed afterwards.
    const game::PlayerState* first = game::PlayerState::ps.get();
    tap("Canvas/Pause/PauseButton");
    tap("Canvas/Pause/Panel/Replay");
    // Gives the scene change time to finish. This also needs the replay to lift the pause.
    seconds(0.5);
    EXPECT_NE(game::PlayerState::ps.get(), first);
    EXPECT_EQ(world->time().timeScale, 1);
    EXPECT_EQ(game::ScoreCoins::CoinsAmount, 12);
    EXPECT_FALSE(shown("Canvas/Pause/Panel"));
}

TEST_F(Panels, TheGameOverPanelSoundsAndOffersContinueReplayAndHome) {
    const std::string choices[] = {"Continue", "Replay", "Home"};
    for (const std::string& choice : choices) {
        SCOPED_TRACE(choice);
        // Each choice leaves a different scene or a reloaded stage behind, so every round loads
        // Stage again.
        ASSERT_TRUE(world->loadSceneNow("Stage"));
        frames(2);
        game::PlayerState::ps->loseMenu();
        // loseMenu raises this flag and playing the cue lowers it, so the two checks together show
        // that the sound was asked for and then handled.
        EXPECT_TRUE(game::GameOverSound::Isdo);
        frames(2);  // the cue played at the next fixed step
        EXPECT_FALSE(game::GameOverSound::Isdo);
        ASSERT_TRUE(shown("Canvas/GameOver"));
        // Taken just before the tap, so a different hub afterwards proves a reload even though the
        // scene name is the same.
        const game::PlayerState* hub = game::PlayerState::ps.get();
        tap("Canvas/GameOver/" + choice + "/Label");
        seconds(0.6);
        if (choice == "Home") {
            EXPECT_EQ(world->sceneName(), "Game");
        } else {
            EXPECT_EQ(world->sceneName(), "Stage");
            EXPECT_NE(game::PlayerState::ps.get(), hub) << "the stage was loaded again";
            EXPECT_FALSE(shown("Canvas/GameOver"));
        }
    }
    // Accepts an empty error list or one whose first entry reports that no save was found.
    EXPECT_TRUE(errors().empty() || errors().front().starts_with("not found save"));
}

TEST_F(Panels, TheExtraTimeButtonGivesTheTimerBackItsStartingTime) {
    game::Timer::timeLeft = 0;
    tap("Canvas/ExtraTime");
    // The expected 40 is the clock's timeBar in kStage. The tolerance covers the time that runs
    // during the tap itself.
    EXPECT_NEAR(game::Timer::timeLeft, 40, 0.1);
    EXPECT_FALSE(shown("Canvas/ExtraTime"));
}

}  // namespace
