// Every committed demo, played twice on its scene from the same seed, ends in the same
// state both times: a hash of every object's transform and every register. Each build
// also writes its hash to determinism/DEMO.txt in its build tree, and scripts/test
// compares the default tree's with the sanitizer tree's (two sets of compiler flags,
// two memory layouts), so no table needs updating when a demo or a stage changes.
// The sanitizer build, ten times slower, plays each demo once: the default build's
// two runs and that comparison make its second.
#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/class_values.h"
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
// "combat_arena" for CombatArena, "boss1" for Boss1.
std::string sceneOfDemo(const std::string& demo) {
    auto plain = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if (c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (const std::string& scene : testsupport::buildList())
        if (plain(scene) == plain(demo)) return scene;
    return {};
}

// FNV-1a over the bytes of what it is given.
struct Hash {
    std::uint64_t value = 14695981039346656037ull;
    void bytes(const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            value ^= static_cast<const unsigned char*>(data)[i];
            value *= 1099511628211ull;
        }
    }
    void text(const std::string& s) { bytes(s.data(), s.size() + 1); }
    void number(float f) {
        const auto bits = std::bit_cast<std::uint32_t>(f == 0 ? 0.0f : f);  // -0 as 0
        bytes(&bits, sizeof bits);
    }
};

class DemoDeterminism : public testsupport::ShippedScene,
                        public ::testing::WithParamInterface<std::string> {
protected:
    std::uint64_t endState() const {
        Hash h;
        for (const auto& o : world->objects()) {
            if (o->removed()) continue;
            h.text(o->name);
            h.number(o->activeInHierarchy() ? 1.0f : 0.0f);
            const engine::Vec3 p = o->transform.position();
            const engine::Quat r = o->transform.rotation();
            const engine::Vec3 s = o->transform.lossyScale();
            for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}) h.number(f);
        }
        h.text(game::dumpRegisters().dump());
        return h.value;
    }
};

TEST_P(DemoDeterminism, RunsEndAlikeAndTheHashIsWrittenForTheOtherBuild) {
    const std::string& demo = GetParam();
    const std::string scene = sceneOfDemo(demo);
    ASSERT_FALSE(scene.empty()) << "no scene of the build list is named like the demo " << demo;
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
        hash = endState();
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
