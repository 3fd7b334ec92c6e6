/*
 * Loads a looping source that plays on awake and an idle one, then drives the idle one through
 * play, stop and a one-shot. Its play count and last clip record what was started, while isPlaying
 * follows only the source's own clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "support/world_fixture.h"

namespace {

class Audio : public testsupport::WorldFixture {};

TEST_F(Audio, PlayRestartsTheClipAndOneShotsPlayOnTopOfIt) {
    loadInline(R"({"objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "tune", "loop": true,
                                          "playOnAwake": true}]},
        {"name": "Boss", "components": [{"type": "AudioSource", "clip": "roar1"}]}]})");
    auto& music = *object("Music").getComponent<engine::AudioSource>();
    auto& boss = *object("Boss").getComponent<engine::AudioSource>();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(boss.isPlaying());

    boss.play();
    boss.play();
    EXPECT_TRUE(boss.isPlaying());
    EXPECT_EQ(boss.playCount(), 2);
    // Stopped first, so a one-shot that marked the source as playing would be noticed.
    boss.stop();
    boss.playOneShot("roar3");
    EXPECT_FALSE(boss.isPlaying());  // a one-shot leaves the source's own clip alone
    EXPECT_EQ(boss.clip, "roar1");
    EXPECT_EQ(boss.lastClip(), "roar3");
    // Two plays and one one-shot; stopping does not reset the count.
    EXPECT_EQ(boss.playCount(), 3);

    object("Music").setActive(false);
    EXPECT_FALSE(music.isPlaying());
}

}  // namespace
