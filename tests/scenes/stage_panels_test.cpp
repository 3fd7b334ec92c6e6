// A shipped stage's panels, music and cues, all from the shared stage templates, pressed
// by taps at the buttons' points: pause and continue, the game-over panel with its cue
// and its way home.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "support/shipped_scene.h"

namespace {

class StagePanels : public testsupport::ShippedScene {
protected:
    engine::AudioSource& source(const char* path) {
        return *object(path).getComponent<engine::AudioSource>();
    }
};

TEST_F(StagePanels, PauseGameOverAndHomeWorkFromTheSharedHud) {
    load("Snack2");
    EXPECT_TRUE(source("Sfx/Music").isPlaying());
    EXPECT_EQ(source("Sfx/Music").lastClip(), "music_stage");

    tap("Canvas/Pause/PauseButton/Label");  // a press on the label reaches its button
    ASSERT_TRUE(shown("Canvas/Pause/Panel"));
    EXPECT_EQ(world->time().timeScale, 0);
    tap("Canvas/Pause/Panel/Continue");
    EXPECT_FALSE(shown("Canvas/Pause/Panel"));
    EXPECT_EQ(world->time().timeScale, 1);

    const int cuesBefore = source("Sfx/SoundCues/GameOverCue").playCount();
    press("0 call Canvas/healthbar HealthBarShrink decressDmg 100000");
    frames(3);
    ASSERT_TRUE(shown("Canvas/GameOver"));
    EXPECT_EQ(source("Sfx/SoundCues/GameOverCue").playCount(), cuesBefore + 1);
    for (const char* button : {"Continue", "Replay", "Home"})
        EXPECT_TRUE(shown(std::string("Canvas/GameOver/") + button)) << button;

    tap("Canvas/GameOver/Home/Label");
    for (int i = 0; i < 30 && world->sceneName() != "Game"; ++i) frames(1);
    EXPECT_EQ(world->sceneName(), "Game");
}

// The pause panel's "save replay" entry is there only while the window records the
// run, and a tap on it writes the recording so far.
TEST_F(StagePanels, SaveReplayShowsOnlyWhileRecordingAndWritesTheRecording) {
    load("Snack2");
    tap("Canvas/Pause/PauseButton");
    ASSERT_TRUE(shown("Canvas/Pause/Panel"));
    EXPECT_FALSE(shown("Canvas/Pause/Panel/SaveReplay")) << "nothing is being recorded";
    tap("Canvas/Pause/Panel/Continue");

    load("Snack2");  // as the window starts a stage with --record
    int saves = 0;
    world->services().setReplaySaver([&saves] {
        ++saves;
        return std::string();
    });
    tap("Canvas/Pause/PauseButton");
    ASSERT_TRUE(shown("Canvas/Pause/Panel/SaveReplay"));
    tap("Canvas/Pause/Panel/SaveReplay/Label");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(text("Canvas/Pause/Panel/SaveReplay/Label"), "REPLAY SAVED");
}

}  // namespace
