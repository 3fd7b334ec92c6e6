// The player's settings: their own file beside the save, and the settings screen that
// changes them, pressed by taps.
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/project.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/control_router.h"
#include "engine/ui/input_script.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text_label.h"
#include "engine/ui/widget.h"
#include "game/ui/GameSettings.h"
#include "support/game_fixture.h"

namespace {

using game::GameSettings;

class Settings : public testsupport::GameFixture {
protected:
    void writeFile(const std::string& text) {
        // The stream is a temporary, closed and flushed at the end of the statement, so the file
        // is complete before a load reads it. Each call replaces the earlier content.
        std::ofstream(dataDir.path() / "settings.json") << text;
    }
};

TEST_F(Settings, RoundTripBesideTheSaveAndNotInIt) {
    GameSettings s;
    s.soundVolume = 0.3f;
    // Zero has to come back as a stored value and not be taken for a missing one.
    s.musicVolume = 0;
    s.controlsSize = 1.4f;
    s.controlsOpacity = 0.5f;
    s.leftHanded = true;
    s.fullscreen = true;
    s.windowWidth = 2400;
    s.windowHeight = 1080;
    ASSERT_TRUE(s.save(dataDir.path()));
    // Compares for exact equality, so the floats must be written with enough digits to read back
    // as the same values.
    EXPECT_EQ(GameSettings::load(dataDir.path()), s);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    EXPECT_TRUE(errors().empty());
}

TEST_F(Settings, NoFileIsTheDefaultsSilently) {
    EXPECT_EQ(GameSettings::load(dataDir.path()), GameSettings{});
    // Looks at every line and not just the errors: a first run without a settings file is normal
    // and not worth even a note.
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(Settings, ADamagedFileIsOneLineAndTheDefaults) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"{\"soundVolume\": 0.5,", "parse error"},
        {"[1, 2]", "expected an object of settings"},
        {R"({"soundVolume": "loud"})", "\"soundVolume\": expected a number, got \"loud\""},
        {R"({"leftHanded": 1})", "\"leftHanded\": expected true or false, got 1"},
        {R"({"musicVolume": 0.2, "windowWidth": 99999})", "\"windowWidth\" is out of range: 99999"},
    };
    // The last case pairs a valid musicVolume with a bad windowWidth. The result must still equal
    // the defaults, so one bad value discards the whole file and nothing is applied halfway.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log carries over from case to case, and the count below must be for this file alone.
        engine::Log::clear();
        writeFile(c.text);
        EXPECT_EQ(GameSettings::load(dataDir.path()), GameSettings{});
        // Fatal, because the next two checks index the first error.
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find("settings.json"), std::string::npos) << errors()[0];
        EXPECT_NE(errors()[0].find(c.says), std::string::npos) << errors()[0];
    }
}

// The shipped settings screen, its buttons tapped.
class SettingsScreen : public testsupport::GameFixture {
protected:
    void SetUp() override {
        // Loads the project from the real assets folder, so renaming an object in the shipped
        // Settings scene breaks the paths used below.
        world = std::make_unique<engine::World>(registry, engine::Project::load(GAME_ASSETS_DIR));
        // Set before the scene loads, so that the screen reads and writes its settings in the
        // temporary folder.
        world->services().setDataDir(dataDir.path());
        world->services().setScreenSize(1280, 720);
        router = std::make_unique<engine::ControlRouter>(*world);
        // Applies the current script at the start of each frame. There is none until the first
        // tap, hence the null check.
        world->setFrameStartHook([this](engine::World& w) {
            if (script) script->apply(w, *router);
        });
        ASSERT_TRUE(world->loadSceneNow("Settings")) << world->lastError();
        frames(2);
    }
    void tap(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            // The script takes canvas coordinates, so the tap is aimed at the middle of the
            // widget's rectangle: x 600 with width 80 gives 640.
            engine::Rect r = object(path).getComponent<engine::Widget>()->canvasRect();
            // A new script for each repeat, given two frames to act before the next one replaces
            // it.
            script = std::make_unique<engine::InputScript>(engine::InputScript::parse(
                "0 tap " + std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2),
                "test"));
            frames(2);
        }
    }
    std::string text(const std::string& path) {
        return object(path).getComponent<engine::TextLabel>()->text;
    }

    // Members of this class are destroyed before those of the base fixture, so the router goes
    // before the world it refers to.
    std::unique_ptr<engine::ControlRouter> router;
    std::unique_ptr<engine::InputScript> script;
};

TEST_F(SettingsScreen, EachChangeShowsAndIsWrittenAndTheLevelsReachTheSound) {
    tap("Canvas/SoundVolumeDown", 3);
    // Many more presses than it takes to reach zero. The extra ones must leave the level at 0% and
    // not push it below.
    tap("Canvas/MusicVolumeDown", 20);  // stops at silence
    tap("Canvas/ControlsSizeUp");
    tap("Canvas/LeftHandedSwitch");
    EXPECT_EQ(text("Canvas/SoundVolumeValue"), "70%");
    EXPECT_EQ(text("Canvas/MusicVolumeValue"), "0%");
    EXPECT_EQ(text("Canvas/ControlsSizeValue"), "110%");
    EXPECT_EQ(text("Canvas/LeftHandedValue"), "Left-handed");
    // The levels are static members shared by all audio sources, so a change here reaches the
    // sound without a reload.
    EXPECT_FLOAT_EQ(engine::AudioSource::effectsLevel, 0.7f);
    EXPECT_FLOAT_EQ(engine::AudioSource::musicLevel, 0);

    // Read from disk, without any save button pressed: each change must have been written as it
    // was made.
    const GameSettings saved = GameSettings::load(dataDir.path());
    EXPECT_EQ(saved, GameSettings::current);
    EXPECT_TRUE(saved.leftHanded);
    EXPECT_NEAR(saved.controlsSize, 1.1, 1e-6);
}

TEST_F(SettingsScreen, ListsTheBindings) {
    EXPECT_EQ(text("Canvas/Bindings/Line0"), "Move: Arrows or WASD, the left stick or d-pad");
    EXPECT_EQ(text("Canvas/Bindings/Line6"), "Pause: Escape or P");
}

}  // namespace

namespace {

TEST_F(Settings, AStageLaysItsControlsOutAsTheSettingsSay) {
    // Set directly in the shared current settings, with no file involved, and before the scene
    // loads so that the layout finds them.
    GameSettings::current.controlsSize = 1.2f;
    GameSettings::current.controlsOpacity = 0.5f;
    GameSettings::current.leftHanded = true;
    loadGameScene(R"({"objects": [{"name": "Canvas", "components": [{"type": "ControlsLayout"}],
        "children": [
        {"name": "Joystick", "position": [190, 170], "components": [
            {"type": "Joystick", "size": [240, 240], "color": "FFFFFF80"}]},
        {"name": "jumpButton", "position": [1160, 140], "components": [
            {"type": "TouchButton", "buttonName": "jumpButton", "color": "FFFFFF80"}],
         "children": [{"name": "Label", "components": [{"type": "TextLabel", "color": "1E1E28"}]}]},
        {"name": "Clock", "position": [640, 684], "components": [{"type": "TextLabel"}]}]}]})");
    frames(1);
    const engine::GameObject& stick = object("Canvas/Joystick");
    const engine::GameObject& jump = object("Canvas/jumpButton");
    // Left-handed play mirrors the controls across the 1280-wide canvas: the stick goes from 190
    // to 1280 - 190 = 1090, the jump button from 1160 to 120.
    EXPECT_NEAR(stick.transform.position().x, 1090, 1e-3);  // the stick on the right
    EXPECT_NEAR(jump.transform.position().x, 120, 1e-3);
    EXPECT_NEAR(jump.transform.localScale().x, 1.2, 1e-6);
    // The label takes its size from its parent. Were it scaled as a control of its own too, this
    // would be 1.2 * 1.2 = 1.44.
    EXPECT_NEAR(object("Canvas/jumpButton/Label").transform.lossyScale().x, 1.2, 1e-6)
        << "the label grows with its button, once";
    // The opacity multiplies the alpha the scene gives: hex 80 is 128 / 255, about 0.5, and half
    // of that is 0.25. The label below starts opaque and ends at 0.5.
    EXPECT_NEAR(stick.getComponent<engine::Joystick>()->color.a, 0.25, 0.01);
    EXPECT_NEAR(object("Canvas/jumpButton/Label").getComponent<engine::TextLabel>()->color.a, 0.5,
                0.01);
    // What is not a control stays as it was.
    EXPECT_NEAR(object("Canvas/Clock").transform.position().x, 640, 1e-3);
    EXPECT_EQ(object("Canvas/Clock").getComponent<engine::TextLabel>()->color.a, 1);
}

}  // namespace
