// A run recorded from the window's events (SDL events through the translator and the
// control router, as a player's keys, touches, mouse and gamepad arrive) replays to
// the same state headless, and a replay of a changed scene says where it diverged.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/backend/sdl/event_translator.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/input_recorder.h"
#include "engine/ui/input_script.h"
#include "game/input_bindings.h"
#include "game/state/replay_check.h"
#include "support/game_fixture.h"
#include "support/run_process.h"
#include "support/sdl_events.h"
#include "support/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kScene = "MovementArena";
constexpr uint64_t kSeed = 5;

using testsupport::sdl::key;
using testsupport::sdl::mouse;
using testsupport::sdl::pad;
// One thumb, finger 7 of the touch screen.
SDL_Event finger(Uint32 type, float cx, float cy) {
    return testsupport::sdl::finger(type, 7, cx, cy);
}

class Replay : public testsupport::GameFixture {
protected:
    // Seven seconds of play fed as SDL events, frame by frame, as the window feeds
    // them: the keys run and jump, a thumb steers on the stick, the gamepad jumps and
    // the keyboard holds the same jump, the mouse presses the screen, the fire key
    // shoots and the dash key dashes. Returns the recording and the end state's hash.
    std::pair<std::string, uint64_t> record() {
        engine::Random::seed(kSeed);
        makeShippedWorld();
        world->services().setScreenSize(1280, 720);
        engine::EventTranslator translator(*world, game::inputBindings());
        engine::InputRecorder recorder(*world, kScene, kSeed, 1280, 720);
        translator.router().setObserver(&recorder);
        EXPECT_TRUE(world->loadSceneNow(kScene)) << world->lastError();
        const std::vector<std::pair<int, SDL_Event>> plan = {
            {10, key(SDL_SCANCODE_RIGHT, true)},        {40, key(SDL_SCANCODE_SPACE, true)},
            {52, key(SDL_SCANCODE_SPACE, false)},       {90, key(SDL_SCANCODE_RIGHT, false)},
            {100, finger(SDL_FINGERDOWN, 190, 170)},    {104, finger(SDL_FINGERMOTION, 240, 175)},
            {105, finger(SDL_FINGERMOTION, 290, 180)},  {150, finger(SDL_FINGERUP, 290, 180)},
            {160, pad(SDL_CONTROLLER_BUTTON_A, true)},  {165, key(SDL_SCANCODE_SPACE, true)},
            {170, pad(SDL_CONTROLLER_BUTTON_A, false)}, {190, key(SDL_SCANCODE_SPACE, false)},
            {200, mouse(SDL_MOUSEMOTION, 640, 300)},    {201, mouse(SDL_MOUSEBUTTONDOWN, 640, 300)},
            {206, mouse(SDL_MOUSEBUTTONUP, 640, 300)},  {230, key(SDL_SCANCODE_LEFT, true)},
            {240, key(SDL_SCANCODE_Z, true)},           {250, key(SDL_SCANCODE_C, true)},
            {252, key(SDL_SCANCODE_C, false)},          {280, key(SDL_SCANCODE_Z, false)},
            {300, key(SDL_SCANCODE_LEFT, false)},
        };
        size_t next = 0;
        int frame = 0;
        world->setFrameStartHook([&](engine::World& w) {
            translator.router().update();
            for (; next < plan.size() && plan[next].first == frame; ++next)
                translator.handle(plan[next].second);
            recorder.checkpointIfDue([&w] { return game::stateHash(w); });
        });
        for (; frame < 420; ++frame) world->step(kFrame);
        world->setFrameStartHook({});
        translator.router().setObserver(nullptr);
        const uint64_t end = game::stateHash(*world);
        recorder.finish(world->time().unscaledTime + static_cast<double>(kFrame), end);
        return {recorder.text(), end};
    }
};

TEST_F(Replay, ARunRecordedFromWindowEventsReplaysHeadlessToTheSameState) {
    auto [text, recordedEnd] = record();
    const engine::Vec3 start{-9.5f, 0.75f, 0};
    const float walked = (world->find("Player")->transform.position() - start).length();
    EXPECT_GT(walked, 2.0f) << "the recorded run moved the character";
    for (const char* line : {"steer 1 0", "touch 0 down", "hold button jumpButton down",
                             "touch mouse down", "hold key Z down", "hold control dashButton"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in:\n" << text;

    // Played back in a fresh game as --input does: the scene, seed and screen from
    // the replay line, nothing of the first run left.
    auto script = engine::InputScript::parse(text, "recorded.txt");
    ASSERT_TRUE(script.replayHeader());
    EXPECT_EQ(script.replayHeader()->scene, kScene);
    ASSERT_GE(script.checkpoints().size(), 4u);
    game::resetClassValues();
    testsupport::TempDir otherData;
    engine::Random::seed(*script.replayHeader()->seed);
    makeShippedWorld();
    world->services().setDataDir(otherData.path());
    world->services().setScreenSize(script.replayHeader()->width, script.replayHeader()->height);
    ASSERT_TRUE(world->loadSceneNow(script.replayHeader()->scene));
    game::ReplayCheck check(script);
    world->setFrameStartHook([&](engine::World& w) {
        script.apply(w);
        check.frame(w);
    });
    for (int i = 0; i < 1000 && !(check.done() && script.finished()); ++i) world->step(kFrame);
    world->setFrameStartHook({});
    EXPECT_TRUE(check.done());
    EXPECT_FALSE(check.diverged()) << check.verdict();
    EXPECT_EQ(check.verdict(),
              "replay: matched all " + std::to_string(script.checkpoints().size()) + " checks");
    (void)recordedEnd;
}

TEST_F(Replay, TheGamePlaysARecordingOfAChangedSceneToItsEndAndSaysWhereItDiverged) {
    testsupport::TempDir dir;
    const std::string file = dir.write("run.txt", record().first).string();

    // As recorded: every check matches.
    auto same = testsupport::runProcess(GAME_BINARY, {"--headless", "--input", file});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_NE(same.err.find("replay: matched all"), std::string::npos) << same.err;

    // The jump pad moved since: the replay still plays to its end, and says so.
    namespace fs = std::filesystem;
    const fs::path assets = dir.path() / "assets";
    fs::copy(GAME_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path scene = assets / "scenes" / (std::string(kScene) + ".json");
    nlohmann::json json = nlohmann::json::parse(std::ifstream(scene));
    for (auto& o : json["objects"])
        if (o.value("name", "") == "JumpPad") o["position"][0] = 3.0;
    std::ofstream(scene) << json.dump(1);
    auto changed = testsupport::runProcess(
        GAME_BINARY, {"--headless", "--input", file, "--assets", assets.string()});
    EXPECT_EQ(changed.exitCode, 0) << changed.err;
    EXPECT_NE(changed.err.find("replay: diverged at 2.00 s (" + file + ":"), std::string::npos)
        << changed.err;
}

}  // namespace
