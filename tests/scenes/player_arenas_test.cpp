// The movement arenas run headless with their demo inputs: the characters end up where
// the physics puts them along the run.
#include <optional>
#include <ostream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

struct Checkpoint {
    const char* scene;
    const char* demo;
    const char* seconds;
    const char* object;
    float x, y;
    const char* where;
};

// The object's position in the dump of a headless run.
std::optional<std::pair<float, float>> dumpedPosition(const Checkpoint& c) {
    testsupport::TempDir data;  // a save folder of its own: no other run's save file
    auto r = testsupport::runProcess(
        GAME_BINARY, {"--headless", "--scene", c.scene, "--seconds", c.seconds, "--input",
                      std::string(GAME_ASSETS_DIR) + "/demos/" + c.demo, "--seed", "1",
                      "--data-dir", data.path().string(), "--dump-scene"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '{') continue;
        auto o = nlohmann::json::parse(line);
        if (o["path"] == c.object)
            return std::pair{o["position"][0].get<float>(), o["position"][1].get<float>()};
    }
    return std::nullopt;
}

void PrintTo(const Checkpoint& c, std::ostream* os) {
    *os << c.scene << " at " << c.seconds << " s: " << c.where;
}

class PlayerArenas : public ::testing::TestWithParam<Checkpoint> {};

TEST_P(PlayerArenas, DemoRunPutsTheCharacterWherePhysicsTakesIt) {
    const Checkpoint& c = GetParam();
    auto p = dumpedPosition(c);
    ASSERT_TRUE(p) << c.object << " not in the dump";
    EXPECT_NEAR(p->first, c.x, 0.1) << c.where;
    EXPECT_NEAR(p->second, c.y, 0.1) << c.where;
}

// Ground tops: the arena floor at 0, the ledge at 1.5, the high ledge at 7; the
// character's centre stands 0.75 above them. The right wall's face is at x = 11.
const Checkpoint kCheckpoints[] = {
    {"MovementArena", "movement_arena.txt", "0.8", "Player", -5.3f, 2.25f,
     "on the ledge after jumping up onto it"},
    {"MovementArena", "movement_arena.txt", "2.0", "Player", 3.1f, 0.75f,
     "past the gap, running to the pad"},
    {"MovementArena", "movement_arena.txt", "4.25", "Player", 10.6f, 7.75f,
     "on the high ledge after the pad and a slide down the wall"},
    {"MovementArena", "movement_arena.txt", "5.3", "Player", 10.6f, 10.09f,
     "hanging on the wall after climbing it"},
    {"MovementArena", "movement_arena.txt", "9", "Player", -3.6f, 0.75f,
     "back over the gap with a dash from the ground, stopped by the ledge"},
    {"TrapArena", "trap_arena.txt", "1.0", "TrapHero", -3.54f, 1.96f,
     "on the step after a held jump"},
    {"TrapArena", "trap_arena.txt", "4.7", "TrapHero", 11.59f, 0.76f,
     "over the gap by a late jump and off the pad, at the right wall"},
    {"TrapArena", "trap_arena.txt", "6.2", "Flipper", -11.4f, 9.24f, "fallen up to the ceiling"},
    {"TrapArena", "trap_arena.txt", "7.6", "Flipper", -11.4f, 0.76f, "back on the floor"},
};

INSTANTIATE_TEST_SUITE_P(Runs, PlayerArenas, ::testing::ValuesIn(kCheckpoints),
                         [](const auto& info) {
                             return std::string(info.param.scene) + "_" +
                                    std::to_string(info.index);
                         });

}  // namespace
