// Moving between scenes: the logo's hand-over, the pause menu, the transition with its
// loading bar, the replay, the outside pages. Buttons are pressed by a tap at their
// middle, through the routing a finger takes.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/gfx/animator.h"
#include "engine/services/services.h"
#include "engine/ui/input_script.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "game/ui/SoundCue.h"
#include "support/shipped_scene.h"

namespace {

// Each test writes its scenes as JSON, builds a fresh world on them through start(), then drives
// it with taps and stepped frames. The base fixture supplies the helpers for that, and what a test
// checks is read back from the world or the log.
class SceneFlow : public testsupport::ShippedScene {
protected:
    // The build list and its scenes, then the world with the first of them.
    void start(const std::vector<std::pair<std::string, std::string>>& scenes) {
        // Builds the inside of a JSON array. The comma goes before every name but the first, so
        // Menu and Next come out as "Menu", "Next".
        std::string list;
        for (const auto& [name, json] : scenes) {
            writeScene(name, json);
            list += (list.empty() ? "\"" : ", \"") + name + "\"";
        }
        // The build list holds exactly the scenes passed in. A test that wants a scene missing
        // from the build leaves it out of that argument.
        setProject(R"({"scenes": [)" + list + R"(], "layers": ["Default"]})");
        makeGameWorld();
        world->services().setScreenSize(1280, 720);
        pressThisWorld();
        // The first scene is the one loaded, so the list must not be empty. A fatal assertion
        // leaves this helper but not the test that called it.
        ASSERT_TRUE(world->loadSceneNow(scenes.front().first)) << world->lastError();
        frames(1);
    }
    // Every log line whatever its level, where errors() gives just the errors. Comparing the two
    // shows that a message was logged as something milder.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& l : engine::Log::lines()) out.push_back(l.text);
        return out;
    }
};

// A button at a canvas point calling an operation of UiScripts on "Ui".
std::string button(const std::string& name, int x, const std::string& op,
                   const std::string& arg = "") {
    // The name, operation and argument are pasted in unescaped, so they must not hold quotes or
    // backslashes. The buttons are 100 wide, so those in one row need x values at least 100 apart.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 100], "components": [{"type": "Button", "target": "@Ui", "component": "UiScripts",
            "operation": ")" +
           op + R"(", "argument": ")" + arg + R"(", "size": [100, 60]}]})";
}

// A menu with a pause panel, the transition overlay, the loading screen and buttons.
std::string menu(const std::string& destination) {
    // The operations and keys are plain strings that the compiler does not check against
    // UiScripts, so their spelling has to be kept. Objects with "shown" false are not returned by
    // World::find, and the tests use that to tell whether a panel is up. Go and Home share one
    // destination.
    return R"({"objects": [
        {"name": "Ui", "components": [{"type": "UiScripts", "pauseMenu": "@Pause",
            "transiction": "@Overlay", "loadingScreen": "@Loading", "slider": "@Loading/Bar"},
            {"type": "AudioSource", "clip": "button"}]},
        {"name": "Overlay", "components": [{"type": "Animator"}]},
        {"name": "Loading", "shown": false, "children": [
            {"name": "Bar", "components": [{"type": "Slider"}]}]},
        {"name": "Pause", "shown": false, "position": [640, 360], "children": [)" +
           button("Continue", 0, "contiue") + R"(]},
        )" +
           button("PauseButton", 100, "pause") + "," + button("Go", 300, "loadsecne", destination) +
           "," + button("Home", 500, "Home", destination) + "]}";
}

// A bare scene to arrive in. It has no cue component either, so it also serves as the quiet scene
// in the sound tests.
constexpr const char* kNext = R"({"objects": [{"name": "Arrived"}]})";

TEST_F(SceneFlow, TheLogoHandsOverAfterTwoSecondsOfGameTime) {
    start({{"Logo", R"({"objects": [{"name": "L", "components": [
              {"type": "logoScript", "SceneName": "Start"}]}]})"},
           {"Start", kNext}});
    // Together with the next wait this brackets the two seconds: still on the logo after 1.9, gone
    // after 2.05. The one frame run by start() adds about 0.017 to both and changes neither side.
    seconds(1.9);
    EXPECT_EQ(world->sceneName(), "Logo");
    seconds(0.15);
    EXPECT_EQ(world->sceneName(), "Start");
}

TEST_F(SceneFlow, PressedWhilePausedTheTransitionWaitsForTimeToRunAgain) {
    start({{"Menu", menu("Next")}, {"Next", kNext}});
    tap("PauseButton");
    ASSERT_EQ(world->time().timeScale, 0);
    ASSERT_TRUE(world->find("Pause"));
    tap("Go");  // the pause panel does not cover the Go button
    auto* overlay = object("Overlay").getComponent<engine::Animator>();
    // The press is accepted at once even though time stands still. What waits is the load that
    // follows the trigger.
    EXPECT_EQ(overlay->triggerCount("Start"), 1);
    // Much longer than the transition needs, so a wait that ignored the time scale would have
    // changed the scene by now.
    seconds(3);
    EXPECT_EQ(world->sceneName(), "Menu");
    EXPECT_FALSE(world->find("Loading"));

    tap("Pause/Continue");
    EXPECT_EQ(world->time().timeScale, 1);
    EXPECT_FALSE(world->find("Pause"));
    // Just short of the transition's second, counted from the moment time runs again. Had the
    // three paused seconds counted, the loading screen would be up already.
    seconds(0.9);
    EXPECT_FALSE(world->find("Loading"));
    // From here the loading bar follows the load, its progress over 0.9.
    std::vector<float> bar;
    // At most 30 frames, half a second, so a load that never finishes fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 30 && world->sceneName() == "Menu"; ++i) {
        frames(1);
        // The bar is found only while its hidden parent is shown, and it goes away with the menu.
        // The samples therefore cover just the frames with the loading screen up.
        if (engine::GameObject* b = world->find("Loading/Bar"))
            bar.push_back(b->getComponent<engine::Slider>()->value());
    }
    EXPECT_EQ(world->sceneName(), "Next");
    // Fewer than two values would make the sorted check empty of meaning, and back() needs at
    // least one.
    ASSERT_GE(bar.size(), 2u);
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    // The last value seen before the scene changes stands for a progress of 0.6: 0.6 / 0.9 is
    // about 0.667.
    EXPECT_NEAR(bar.back(), 0.6 / 0.9, 1e-5);
}

TEST_F(SceneFlow, HomeFromThePauseMenuLoadsWithoutTheLoadingScreenAndEndsThePause) {
    start({{"Menu", menu("Next")}, {"Next", kNext}});
    tap("PauseButton");
    // Tapped with the time scale still at 0 and without Continue, so this load must not depend on
    // game time passing.
    tap("Home");
    // The loading screen is looked for before each step, so even one frame of it would fail the
    // test.
    for (int i = 0; i < 10 && world->sceneName() == "Menu"; ++i) {
        EXPECT_FALSE(world->find("Loading"));
        frames(1);
    }
    EXPECT_EQ(world->sceneName(), "Next");
    EXPECT_EQ(world->time().timeScale, 1);
}

TEST_F(SceneFlow, AButtonForASceneNotBuiltSaysSoInOneLineAndDoesNothingElse) {
    for (const char* op : {"loadsecne", "Home"}) {
        SCOPED_TRACE(op);
        // Only Menu is in the build list, so the destination Shop is unknown. Each pass builds its
        // own world.
        start({{"Menu", menu("Shop")}});
        // Drops whatever loading the scene logged, so the count below is for the tap alone.
        engine::Log::clear();
        tap(std::string(op) == "Home" ? "Home" : "Go");
        // Outlasts the one-second transition, so a delayed load or a late second message would
        // show.
        seconds(3);
        EXPECT_EQ(world->sceneName(), "Menu");
        // The refusal comes before the transition starts: the overlay is not even triggered.
        EXPECT_EQ(object("Overlay").getComponent<engine::Animator>()->triggerCount("Start"), 0);
        ASSERT_EQ(lines().size(), 1u);
        EXPECT_NE(lines()[0].find("\"Shop\""), std::string::npos) << lines()[0];
        // The single line is in the log but not among the errors.
        EXPECT_TRUE(errors().empty());
    }
}

// The shipped scene changer: its cover fades in over the transition's second, the
// loading bar comes up on it, and a scene that cannot be built uncovers the menu.
TEST_F(SceneFlow, TheTransitionCoverFadesInAndARefusedSceneTakesItAway) {
    // Has to come before start(), as the scene places the SceneChanger template by name.
    useShippedTemplates();
    for (const char* next : {"Next", "Broken"}) {
        SCOPED_TRACE(next);
        // The template is placed under the name Ui because button() targets "@Ui". Broken is in
        // the build list, so its failure comes from building the scene and not from the name
        // check.
        start({{"Menu", R"({"objects": [{"template": "SceneChanger", "name": "Ui"}, )" +
                            button("Go", 300, "loadsecne", next) + "]}"},
               {"Next", kNext},
               {"Broken", R"({"objects": [{"components": [{"type": "NoSuchThing"}]}]})"}});
        EXPECT_FALSE(world->find("Ui/Transition/Cover"));
        tap("Go");
        std::vector<float> alpha;  // the cover's opacity, each tenth of a second
        // Nine samples end at 0.9 seconds, before the transition's second is over, so the menu is
        // still there for each lookup.
        for (int i = 0; i < 9; ++i) {
            seconds(0.1);
            alpha.push_back(object("Ui/Transition/Cover").getComponent<engine::Panel>()->color.a);
        }
        EXPECT_TRUE(std::is_sorted(alpha.begin(), alpha.end()));
        // A steady fade would stand near 0.1 at the first sample and near 0.9 at the last. The
        // bounds leave room for a frame or so either way.
        EXPECT_LT(alpha.front(), 0.25f);
        EXPECT_GT(alpha.back(), 0.8f);
        bool barOnCover = false;
        // Twenty frames, a third of a second, take in the last tenth of the fade and the load.
        // With Broken the scene stays Menu, so all twenty run and the cover has time to go.
        for (int i = 0; i < 20 && world->sceneName() == "Menu"; ++i) {
            frames(1);
            // Once true it stays true. Both must be found in the same frame, which shows that the
            // bar lies over the cover and does not replace it.
            barOnCover =
                barOnCover || (world->find("Ui/Loading/Bar") && world->find("Ui/Transition/Cover"));
        }
        if (std::string(next) == "Next") {
            EXPECT_TRUE(barOnCover);
            EXPECT_EQ(world->sceneName(), "Next");
        } else {
            EXPECT_EQ(world->sceneName(), "Menu");
            EXPECT_FALSE(world->find("Ui/Transition/Cover"));
            EXPECT_FALSE(world->find("Ui/Loading"));
            EXPECT_EQ(errors().size(), 1u);
        }
    }
}

// A stage with a hub and a game-over panel whose Replay button reloads it.
constexpr const char* kStage = R"({"objects": [
    {"name": "Hub", "components": [{"type": "PlayerState", "gameOver": "@GameOver"}]},
    {"name": "Menus", "components": [{"type": "CanvasScript", "GameOverMenu": "@GameOver"}]},
    {"name": "GameOver", "shown": false, "position": [640, 360], "children": [
        {"name": "Replay", "components": [{"type": "Button", "target": "@Menus",
            "component": "CanvasScript", "operation": "Replay", "size": [200, 80]}]}]}]})";

TEST_F(SceneFlow, ReplayRestartsTheSceneWithTheSavedValues) {
    start({{"Other", kNext}, {"Stage", kStage}});
    ASSERT_TRUE(world->loadSceneNow("Stage"));
    frames(1);
    game::ScoreCoins::CoinsAmount = 40;
    // Saves 40 coins. The 55 set next lives only in the static counter, which reloading a scene
    // does not reset by itself.
    game::PlayerState::ps->save();
    game::ScoreCoins::CoinsAmount = 55;  // picked up after the last save: lost with the stage
    game::PlayerState::ps->loseMenu();
    frames(1);
    // Kept for comparing addresses only. The reload destroys this object, so the pointer must not
    // be followed afterwards.
    const engine::GameObject* before = world->find("Hub");
    tap("GameOver/Replay");
    frames(1);
    EXPECT_EQ(world->sceneName(), "Stage");
    EXPECT_NE(world->find("Hub"), before);
    // The panel is hidden again because the stage is rebuilt from its file, where "shown" is
    // false.
    EXPECT_FALSE(world->find("GameOver"));
    EXPECT_EQ(game::ScoreCoins::CoinsAmount, 40);
}

TEST_F(SceneFlow, OnlyWebAddressesOpenFromTheMenu) {
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {{"https://example.org/support", true},
                 {"http://example.org/channel", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"", false}};
    // The addresses that open come first and each case gets a new world. A refused case expects an
    // empty record, so an address left from an earlier case would be noticed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        start({{"Start", R"({"objects": [{"name": "M", "components": [{"type": "CanvasScript",
            "supportPageUrl": ")" +
                             std::string(c.address) + R"("}]},
            {"name": "Page", "position": [640, 360], "components": [{"type": "Button",
             "target": "@M", "component": "CanvasScript", "operation": "patreonbutton"}]}]})"}});
        tap("Page");
        EXPECT_EQ(world->services().lastOpenedUrl(), c.opens ? c.address : "");
    }
}

// Sound cues: raised anywhere, played by the cue component of their class.
class Cues : public SceneFlow {};

// Two cue components of one class, to show that a request is taken once. The tests add up both
// play counts, so they do not depend on which one answers.
constexpr const char* kWithButtonSound = R"({"objects": [
    {"name": "Click", "components": [{"type": "AudioSource", "clip": "button"},
                                     {"type": "btnSound"}]},
    {"name": "Spare", "components": [{"type": "AudioSource", "clip": "button"},
                                     {"type": "btnSound"}]},
    {"name": "StartButton", "position": [640, 360], "components": [
        {"type": "Button", "size": [200, 80]}, {"type": "CanvasScript"}]}]})";

// The lookup is not checked for null: the path must name a shown object that has an AudioSource.
int plays(engine::World& w, const char* path) {
    return w.find(path)->getComponent<engine::AudioSource>()->playCount();
}

TEST_F(Cues, ARequestWithoutItsComponentPlaysInTheNextSceneThatHasOne) {
    start({{"Quiet", kNext}, {"Menu", kWithButtonSound}});
    // The request is a static flag and belongs to no scene, which is how it outlives the change
    // from Quiet to Menu. Being a bool, it cannot count two requests.
    game::btnSound::Isdo = true;
    game::btnSound::Isdo = true;  // twice before a step: still one playing
    seconds(1);
    EXPECT_TRUE(game::btnSound::Isdo);
    ASSERT_TRUE(world->loadSceneNow("Menu"));
    // Two frames are about 0.033 seconds and a fixed step is 0.02, so at least one step falls
    // inside them.
    frames(2);
    EXPECT_FALSE(game::btnSound::Isdo);
    // The first of the two cue components took it; the other stays quiet.
    EXPECT_EQ(plays(*world, "Click") + plays(*world, "Spare"), 1);
}

TEST_F(Cues, ThePointerOverTheMenuPlaysTheButtonSoundAtEveryFixedStep) {
    start({{"Menu", kWithButtonSound}});
    const int before = plays(*world, "Click") + plays(*world, "Spare");
    script = std::make_unique<engine::InputScript>(
        engine::InputScript::parse("0 pointer 640 360", "test"));
    frames(30);  // half a second: 25 fixed steps
    const int over = plays(*world, "Click") + plays(*world, "Spare") - before;
    // One below the expected 25, as the half second need not line up with the fixed steps.
    EXPECT_GE(over, 24);
    script = std::make_unique<engine::InputScript>(
        engine::InputScript::parse("0 pointer 100 100", "test"));
    // Lets a request raised while the pointer was still over the button play out before the count
    // is taken.
    frames(2);
    const int after = plays(*world, "Click") + plays(*world, "Spare");
    frames(30);
    EXPECT_EQ(plays(*world, "Click") + plays(*world, "Spare"), after);
}

}  // namespace
