// Conversations in the shipped dialogue box, pressed as a player does: a tap on the
// box, or the keyboard.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/control_router.h"
#include "engine/ui/input_script.h"
#include "engine/ui/text_label.h"
#include "game/ui/DailogueManger.h"
#include "support/game_fixture.h"

namespace {

// Each test loads a world with load, lets it start, then sends input through a script that the
// world applies at the start of a frame.
class Dialogue : public testsupport::GameFixture {
protected:
    // The box and one conversation started by its trigger `autoStart` or by a call.
    void load(const std::string& names, const std::string& sentences, bool autoStart = true,
              const std::string& managerFields = "") {
        // Each call makes a new world, so a test can load several times and begin again with fresh
        // time scale and click count.
        world = std::make_unique<engine::World>(registry, engine::Project::load(GAME_ASSETS_DIR));
        world->services().setDataDir(dataDir.path());
        world->services().setScreenSize(1280, 720);
        ASSERT_TRUE(world->loadSceneText(R"({"objects": [
    {"template": "Dialogue_Box", "overrides": {"DailogueManger": {)" +
                                         managerFields + R"(}}},
    {"name": "Talk", "components": [
        {"type": "Dailogue", "Dailoug_Name": )" +
                                         names + R"(, "sentences": )" + sentences + R"(},
        {"type": "DailogueTrigger", "dailogue": "@Talk", "Dailogue_Panel": "@Dialogue/Box",
         "Auto_Strat": )" + (autoStart ? "true" : "false") +
                                         "}]}]}"))
            << world->lastError();
        // The router is tied to one world, so it has to be made anew after the world is replaced.
        router = std::make_unique<engine::ControlRouter>(*world);
        // The hook looks at script on every frame, so a test can set or clear it at any time
        // without installing the hook again.
        world->setFrameStartHook([this](engine::World& w) {
            if (script) script->apply(w, *router);
        });
    }
    // Runs the auto start: 0.2 s of game time, then the first character's frame.
    void untilStarted() { seconds(0.2 + 2 * kFrame); }
    void press(const std::string& line) {
        // The leading 0 makes the line due at once, so the single frame below applies it. Clearing
        // the script afterwards keeps later frames free of input.
        script =
            std::make_unique<engine::InputScript>(engine::InputScript::parse("0 " + line, "test"));
        frames(1);
        script.reset();
    }
    // The middle of the 1280 by 720 screen set in load.
    void tap() { press("tap 640 360"); }
    std::string text() { return label("Dialogue/Box/Text"); }
    std::string name() { return label("Dialogue/Box/Plate/Name"); }
    std::string label(const char* path) {
        auto* l = world->find(path);
        // A null from find stands for a hidden object here, as in boxShown. Tests then get a
        // readable text instead of a null pointer.
        return l ? l->getComponent<engine::TextLabel>()->text : "(hidden)";
    }
    bool boxShown() { return world->find("Dialogue/Box") != nullptr; }
    float timeScale() { return world->time().timeScale; }
    int clicks() { return object("Dialogue").getComponent<engine::AudioSource>()->playCount(); }

    std::unique_ptr<engine::ControlRouter> router;
    std::unique_ptr<engine::InputScript> script;
};

TEST_F(Dialogue, ASentenceTypesOneCharacterAFrameWhileTheGamePauses) {
    load(R"(["Skull"])", R"(["Bones!"])");
    untilStarted();
    ASSERT_TRUE(boxShown());
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(name(), " Skull");
    // The label puts a space before the typed part, so two characters mean that one letter is
    // showing.
    const std::string typed = text();
    ASSERT_GE(typed.size(), 2u);
    // The typed part grows by one letter each displayed frame, game time standing still.
    const double gameTime = world->time().time;
    // Leaves the space out of the count. Starting from " B", shown runs from 1 to 5, and the frame
    // after " Bones" completes the sentence.
    for (size_t shown = typed.size() - 1; shown < 6; ++shown) {
        EXPECT_EQ(text(), " " + std::string("Bones!").substr(0, shown));
        frames(1);
    }
    EXPECT_EQ(text(), " Bones!");
    frames(30);
    EXPECT_EQ(text(), " Bones!") << "it stays until the next press";
    // Exact equality holds because a time scale of 0 adds nothing to game time.
    EXPECT_EQ(world->time().time, gameTime);
}

TEST_F(Dialogue, ASentenceOfNCharactersIsWholeAfterNFramesAtAnyTimeScale) {
    for (float scale : {0.0f, 1.0f}) {
        load(R"(["A"])", R"(["twelve chars"])", false);
        frames(1);
        // Set after the first frame and before the trigger, so the conversation begins at the
        // scale under test.
        world->time().timeScale = scale;
        script = std::make_unique<engine::InputScript>(
            engine::InputScript::parse("0 call Talk DailogueTrigger TriggerDialogue", "test"));
        // "twelve chars" has 12 characters, so the first one must appear in the same frame as the
        // call.
        frames(12);
        script.reset();
        EXPECT_EQ(text(), " twelve chars") << "scale " << scale;
    }
}

TEST_F(Dialogue, EachPressShowsTheNextSentenceAndTheLastEndsIt) {
    const std::string ends[] = {"tap", "key Return down", "key Escape down"};
    for (const std::string& how : ends) {
        SCOPED_TRACE(how);
        load(R"(["Skull", "Hero"])", R"(["One.", "Two."])");
        untilStarted();
        EXPECT_EQ(clicks(), 1) << "once as the conversation starts";
        // More frames than the four letters of "One." need, so the press meets a finished
        // sentence.
        frames(10);
        how == "tap" ? tap() : press(how);
        EXPECT_EQ(name(), " Hero");
        frames(10);
        EXPECT_EQ(text(), " Two.");
        EXPECT_EQ(clicks(), 2);
        how == "tap" ? tap() : press(how);
        EXPECT_FALSE(boxShown());
        EXPECT_EQ(timeScale(), 1);
        // One click at the start, one for the second sentence and one for the press that closes
        // the box.
        EXPECT_EQ(clicks(), 3);
        const auto& lines = engine::Log::lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().text, "End of Converstion");
    }
}

TEST_F(Dialogue, APressWhileTypingSkipsTheRestOfTheSentence) {
    load(R"(["Skull", "Skull"])", R"(["A long first sentence.", "Next."])");
    untilStarted();
    tap();
    // Long enough for the rest of the 22-character first sentence to finish, so typing that had
    // not been stopped would disturb "Next.".
    frames(40);
    EXPECT_EQ(text(), " Next.");
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(Dialogue, MissingNamesKeepTheLastOneAndNoNamesShowNone) {
    load(R"(["Skull"])", R"(["One.", "Two.", "Three."])");
    untilStarted();
    tap();
    tap();
    EXPECT_EQ(name(), " Skull");
    // A press runs a single frame, so only the beginning of the new sentence can be compared.
    EXPECT_EQ(text().substr(0, 2), " T");

    load("[]", R"(["One."])");
    untilStarted();
    // Only the label's leading space is left when there is no name to show.
    EXPECT_EQ(name(), " ");
}

TEST_F(Dialogue, AnEmptyConversationEndsAtOnce) {
    load("[]", "[]");
    untilStarted();
    EXPECT_FALSE(boxShown());
    // Starting pauses the game, so an ending without any press must also restore the time scale.
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Dialogue, TheEndLoadsTheNamedSceneAfterResumingTheGame) {
    load(R"(["A"])", R"(["Bye."])", true, R"("anotherScene": true, "stage": "Sandbox")");
    untilStarted();
    tap();
    EXPECT_EQ(timeScale(), 1);
    // Fetched before more frames run, because the load replaces the scene that holds the manager.
    // The handle is still needed afterwards to read done.
    const auto loading = object("Dialogue").getComponent<game::DailogueManger>()->sceneLoad();
    ASSERT_TRUE(loading);
    frames(10);
    EXPECT_TRUE(loading->done);
    EXPECT_EQ(world->sceneName(), "Sandbox");
}

}  // namespace
