// The combat arena played headless with its demo: the character picks up every kind
// of pickup, takes a hit, shoots the three enemies down, gains a level and collects
// their drops; the registers and the scene show it.
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

struct ArenaRun {
    nlohmann::json registers;
    std::set<std::string> shown;  // paths of the shown objects
};

ArenaRun play(const char* seconds) {
    testsupport::TempDir data;
    auto r = testsupport::runProcess(
        GAME_BINARY, {"--headless", "--scene", "CombatArena", "--seconds", seconds, "--input",
                      std::string(GAME_ASSETS_DIR) + "/demos/combat_arena.txt", "--seed", "7",
                      "--data-dir", data.path().string(), "--dump-scene", "--dump-registers"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A first start: no save file yet, and nothing else goes wrong.
    EXPECT_EQ(r.err, "not found save" + (data.path() / "player.fun").string() + "\n");
    ArenaRun run;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != '{') continue;
        auto j = nlohmann::json::parse(line);
        if (j.contains("path")) {
            if (j["shown"].get<bool>()) run.shown.insert(j["path"].get<std::string>());
        } else {
            run.registers = j;
        }
    }
    return run;
}

TEST(CombatArena, TheDemoCollectsFightsAndLevelsUp) {
    ArenaRun start = play("0.1");
    const ArenaRun end = play("8");
    const auto& a = start.registers;
    const auto& r = end.registers;
    ASSERT_TRUE(r.is_object());

    // Placed pickups: one of each, and two coins and an Omz.
    for (const char* name :
         {"key.KeyAmount", "LegendryBook.LegendryBookAmount", "RaraBook.RaraBookAmount",
          "Actichment.ActichmentAmount", "petsCollect.PetsAmount"}) {
        EXPECT_EQ(a[name].get<int>(), 0) << name;
        EXPECT_EQ(r[name].get<int>(), 1) << name;
    }
    EXPECT_EQ(a["ScoreCoins.CoinsAmount"], 0);
    EXPECT_EQ(a["OmzAmount.OMZAmount"], 0);
    // Plus the enemies' drops, collected on the walk to the right wall.
    EXPECT_GE(r["ScoreCoins.CoinsAmount"].get<int>() + r["OmzAmount.OMZAmount"].get<int>(), 4);
    EXPECT_GE(r["ScoreCoins.CoinsAmount"].get<int>(), 2);
    EXPECT_GE(r["OmzAmount.OMZAmount"].get<int>(), 1);

    // Three kills of 25 each: a level at 50, the surplus lost, then 25 more.
    EXPECT_EQ(a["LevelUp.level"], 0);
    EXPECT_EQ(r["LevelUp.level"], 1);
    EXPECT_EQ(r["LevelUp.experience"], 25);
    EXPECT_EQ(r["LevelUp.experienceNeededToLevelUp"], 90);
    // 1350 hit points at 100 to 199 a shot.
    EXPECT_GE(r["HitCounter.hitCount"].get<int>(), 7);
    EXPECT_NEAR(a["Timer.timeLeft"].get<double>(), 60 - 0.1, 0.02);
    EXPECT_NEAR(r["Timer.timeLeft"].get<double>(), 60 - 8, 0.02);

    for (const char* gone : {"Grunt", "Bruiser", "Guard", "Coin_a", "Key", "Pet", "HealCross"}) {
        EXPECT_TRUE(start.shown.count(gone)) << gone;
        EXPECT_FALSE(end.shown.count(gone)) << gone;
    }
    EXPECT_TRUE(end.shown.count("Player"));
    EXPECT_TRUE(end.shown.count("Skull")) << "off the demo's path";
    EXPECT_FALSE(end.shown.count("Canvas/GameOver"));
    EXPECT_FALSE(end.shown.count("ExitPortal")) << "the time is not up";
    EXPECT_TRUE(end.shown.count("Ads")) << "the advert controller";
}

}  // namespace
