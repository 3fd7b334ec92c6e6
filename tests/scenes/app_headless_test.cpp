// The game executable run headless on the real assets: the sample scene, the dump
// of the scene, and the one-line refusals of bad runs.
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testsupport::runProcess;

std::vector<nlohmann::json> jsonLines(const std::string& text) {
    std::vector<nlohmann::json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(AppHeadless, SandboxWritesItsLineAfterOneSecondOfGameTime) {
    const std::string line = "Sandbox: one second of game time";
    auto before = runProcess(GAME_BINARY, {"--headless", "--scene", "Sandbox", "--frames", "59"});
    EXPECT_EQ(before.exitCode, 0) << before.err;
    EXPECT_EQ(before.err.find(line), std::string::npos);
    auto at = runProcess(GAME_BINARY, {"--headless", "--scene", "Sandbox", "--frames", "60"});
    EXPECT_EQ(at.exitCode, 0) << at.err;
    // A log line: on standard error, never among what a flag prints on standard output.
    EXPECT_NE(at.err.find(line), std::string::npos) << at.err;
    EXPECT_EQ(at.out, "");
}

TEST(AppHeadless, DumpSceneShowsTheCrateRestingOnTheGround) {
    auto r = runProcess(GAME_BINARY,
                        {"--headless", "--scene", "Sandbox", "--seconds", "3", "--dump-scene"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    bool sawCrate = false;
    for (const auto& o : jsonLines(r.out)) {
        ASSERT_TRUE(o.contains("name") && o.contains("tag") && o.contains("shown") &&
                    o.contains("position"));
        if (o["name"] == "Crate") {
            sawCrate = true;
            // Ground top at -0.5, crate half height 0.5.
            EXPECT_NEAR(o["position"][1].get<double>(), 0.0, 0.05);
            EXPECT_NEAR(o["position"][0].get<double>(), 0.0, 0.01);
        }
    }
    EXPECT_TRUE(sawCrate) << r.out;
}

TEST(AppHeadless, BadRunsExitTwoWithOneLine) {
    testsupport::TempDir dir;
    auto badScript = dir.write("bad.txt", "0 stick 1 0\n0.5 jump\n");
    auto badScene = dir.write("assets/scenes/Broken.json",
                              R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    dir.write("assets/project.json", R"({"scenes": ["Broken"]})");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--headless", "--scene", "Nowhere", "--frames", "1"}, "game: unknown scene \"Nowhere\""},
        {{"--headless", "--scene", "Sandbox", "--frames", "1", "--input", badScript.string()},
         badScript.string() + ":2:"},
        {{"--headless", "--scene", "Sandbox", "--frames", "1", "--input",
          (dir.path() / "none.txt").string()},
         "none.txt"},
        {{"--headless", "--assets", (dir.path() / "assets").string(), "--scene", "Broken",
          "--frames", "1"},
         "scenes/Broken.json: objects[0].components[0]: unknown component type \"Nope\""},
        {{"--headless", "--frames", "x"}, "--frames needs a whole number of frames, got \"x\""},
        {{"--headless", "--scene", "Sandbox"}, "--headless needs --frames N or --seconds S"},
        {{"--bogus"}, "unknown argument \"--bogus\""},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(testsupport::refusedWithOneLine(runProcess(GAME_BINARY, c.args), c.says));
}

}  // namespace
