// Every committed demo, played twice on its scene from the same seed, ends in the same
// state both times: the replays' state hash (every object's transform, every register). Each build
// also writes its hash to determinism/DEMO.txt in its build tree, and scripts/test
// compares the default tree's with the sanitizer tree's (two sets of compiler flags,
// two memory layouts), so no table needs updating when a demo or a stage changes.
// The sanitizer build, ten times slower, plays each demo once: the default build's
// two runs and that comparison make its second.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/class_values.h"
#include "game/state/replay_check.h"
#include "support/build_list.h"
#include "support/shipped_scene.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> committedDemos() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_ASSETS_DIR) / "demos"))
        if (e.path().extension() == ".txt") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A demo is named after the scene it plays, in either spelling: "Snack1" or
// "combat_arena" for CombatArena, "boss1" for Boss1. One named after no scene starts
// where the game does, at the first scene of the build list ("flow").
std::string sceneOfDemo(const std::string& demo) {
    auto plain = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if (c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (const std::string& scene : testsupport::buildList())
        if (plain(scene) == plain(demo)) return scene;
    return testsupport::buildList().front();
}

class DemoDeterminism : public testsupport::ShippedScene,
                        public ::testing::WithParamInterface<std::string> {};

TEST_P(DemoDeterminism, RunsEndAlikeAndTheHashIsWrittenForTheOtherBuild) {
    const std::string& demo = GetParam();
    const std::string scene = sceneOfDemo(demo);
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kRuns = 1;
#else
    constexpr int kRuns = 2;
#endif
    std::uint64_t hashes[kRuns] = {};
    int played = 0;
    for (std::uint64_t& hash : hashes) {
        // Each run from the process-start registers, the fixture's seed and a fresh save.
        game::resetClassValues();
        engine::Random::clearQueue();
        engine::Random::seed(12345);
        std::filesystem::remove(savePath());
        ASSERT_NO_FATAL_FAILURE(load(scene));
        script = std::make_unique<engine::InputScript>(
            engine::InputScript::load(fs::path(GAME_ASSETS_DIR) / "demos" / (demo + ".txt")));
        for (played = 0; !script->finished(); ++played) frames(1);
        frames(1);
        hash = game::stateHash(*world);
    }
    for (std::uint64_t hash : hashes)
        EXPECT_EQ(hash, hashes[0]) << "a second run of " << demo << " ended differently";

    const fs::path dir = fs::path(GAME_BUILD_DIR) / "determinism";
    fs::create_directories(dir);
    std::ofstream(dir / (demo + ".txt"))
        << scene << " " << played << " frames " << std::hex << hashes[0] << "\n";
}

INSTANTIATE_TEST_SUITE_P(Committed, DemoDeterminism, ::testing::ValuesIn(committedDemos()),
                         [](const auto& info) { return info.param; });

}  // namespace
