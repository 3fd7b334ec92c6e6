// The game executable run headless on the real assets: the sample scene, the dump
// of the scene, and the one-line refusals of bad runs.
#include <map>
#include <optional>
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
    // Takes the lines that start with a brace and passes over the rest. A line that starts so but
    // is not valid JSON throws, which fails the test.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(AppHeadless, SandboxWritesItsLineAfterOneSecondOfGameTime) {
    const std::string line = "Sandbox: one second of game time";
    // A frame is a sixtieth of a second, so 59 frames end at about 0.983 and 60 at one second. The
    // two runs pin the message to that very frame.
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
    // Without this the test would pass on a dump with no crate in it, as the position checks would
    // not run.
    bool sawCrate = false;
    for (const auto& o : jsonLines(r.out)) {
        // Fatal, because indexing a constant JSON object with a key it lacks is undefined in this
        // library.
        ASSERT_TRUE(o.contains("name") && o.contains("tag") && o.contains("shown") &&
                    o.contains("position"));
        if (o["name"] == "Crate") {
            sawCrate = true;
            // Ground top at -0.5, crate half height 0.5.
            EXPECT_NEAR(o["position"][1].get<double>(), 0.0, 0.05);
            // The crate must come down straight: any sideways drift in three seconds counts as a
            // fault in the physics.
            EXPECT_NEAR(o["position"][0].get<double>(), 0.0, 0.01);
        }
    }
    EXPECT_TRUE(sawCrate) << r.out;
}

TEST(AppHeadless, BadRunsExitTwoWithOneLine) {
    testsupport::TempDir dir;
    // The first line is valid and the second is not, so the expected ":2:" shows that lines are
    // counted from one and that the good one was accepted.
    auto badScript = dir.write("bad.txt", "0 stick 1 0\n0.5 jump\n");
    auto noSuchKey = dir.write("keys.txt", "0 key NOSUCHKEY down\n");
    auto badScene = dir.write("assets/scenes/Broken.json",
                              R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
    // Broken is listed in the project, so the refusal has to come from reading the scene and not
    // from an unknown name.
    dir.write("assets/project.json", R"({"scenes": ["Broken"]})");
    // Common file systems limit one name to 255 bytes, so 300 makes creating the directory fail
    // with the system's own message.
    const std::string longName = (dir.path() / std::string(300, 'd')).string();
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
        {{"--headless", "--scene", "Sandbox", "--frames", "1", "--input", dir.path().string()},
         dir.path().string() + ": cannot be read: not a regular file"},
        {{"--headless", "--scene", "Sandbox", "--frames", "1", "--input", noSuchKey.string()},
         noSuchKey.string() + ":1: unknown key \"NOSUCHKEY\""},
        {{"--headless", "--assets", (dir.path() / "assets").string(), "--scene", "Broken",
          "--frames", "1"},
         "scenes/Broken.json: objects[0].components[0]: unknown component type \"Nope\""},
        {{"--headless", "--frames", "x"}, "--frames needs a whole number of frames, got \"x\""},
        {{"--headless", "--scene", "Sandbox"},
         "--headless needs --frames N, --seconds S or --input FILE"},
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"--headless", "--scene", "Sandbox", "--frames", "1", "--data-dir", longName},
         "cannot create the data directory " + longName + ": File name too long"},
        {{"--headless", "--scene", "Sandbox", "--frames", "1", "--data-dir", badScript.string()},
         "cannot create the data directory " + badScript.string() +
             ": a file of that name is in the way"},
    };
    // Each case is a process of its own, so a refusal leaves nothing behind for the next. The
    // expected text is a part of the message, which leaves the wording around it free.
    for (const auto& c : cases)
        EXPECT_TRUE(testsupport::refusedWithOneLine(runProcess(GAME_BINARY, c.args), c.says));
}

// The player's settings file beside the save lays out a headless run's controls as it
// does the window's; a damaged one is one line and the defaults.
TEST(AppHeadless, TheSettingsFileHoldsInHeadlessRuns) {
    struct Case {
        std::string settings;
        double joystickX;  // the stick sits at 190 for a right-handed player
        std::string says;  // the one error line, or "" for none
    } cases[] = {
        {R"({"leftHanded": true, "controlsSize": 1.2})", 1280 - 190, ""},
        {R"({"leftHanded": true,)", 190, "settings.json: [json.exception.parse_error.101]"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that the settings of one run cannot reach the next.
        testsupport::TempDir dir;
        dir.write("settings.json", c.settings);
        auto r = runProcess(GAME_BINARY, {"--headless", "--scene", "Snack2", "--frames", "2",
                                          "--data-dir", dir.path().string(), "--dump-scene"});
        // Damaged settings do not refuse the run, unlike a bad scene or script: the game goes on
        // with the defaults.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Stays empty if the dump has no joystick, which is then told apart from one standing at
        // 0.
        std::optional<double> stickX;
        for (const auto& o : jsonLines(r.out))
            if (o["path"] == "Canvas/Joystick") stickX = o["position"][0].get<double>();
        ASSERT_TRUE(stickX) << c.settings;
        // Left-handed play mirrors the stick to 1280 - 190 = 1090. The damaged file asks for the
        // same, but its stick must stay at 190.
        EXPECT_NEAR(*stickX, c.joystickX, 0.5) << c.settings;
        if (c.says.empty()) {
            EXPECT_EQ(r.err.find("settings.json"), std::string::npos) << r.err;
        } else {
            const size_t at = r.err.find(c.says);
            ASSERT_NE(at, std::string::npos) << r.err;
            // The expected text begins with the file name, so searching from one character further
            // on skips that mention and finds a second one, if the error was reported twice.
            EXPECT_EQ(r.err.find("settings.json", at + 1), std::string::npos) << r.err;
        }
    }
}

// A chain of `levels` objects, each the only child of the one before; `innermost` is
// the last one.
std::string nested(int levels, const std::string& innermost) {
    std::string json = innermost;
    // Starts at 1 because innermost is itself a level: three levels wrap it twice, and one level
    // returns it unchanged.
    for (int i = 1; i < levels; ++i) json = R"({"children": [)" + json + "]}";
    return json;
}

TEST(AppHeadless, BadAssetFilesAreRefusedWithTheFileAndThePlace) {
    // An unfinished scene that each case completes with its own bad value. Its length matters to
    // the expected columns: these 27 characters and the 13 of "position": [ put the end of 1e999
    // at column 45.
    const std::string scene = R"({"objects": [{"name": "X", )";
    // Numbers fail at different stages. 1e999 is too large for a double, so the parser reports a
    // line and column; 1e300 parses but does not fit the field, so the place in the scene is
    // given. 4294967306 is 2^32 + 10 and would turn into 10 if cut to 32 bits. Writing
    // scenes/S.json/inside makes S.json a folder. The nesting case joins two chains of 40 through
    // a template, about eighty levels in all.
    struct Case {
        std::map<std::string, std::string> files;  // under the assets folder
        std::string says;
    } cases[] = {
        {{{"scenes/S.json", scene + R"("position": [1e999, 0]}]})"}},
         "scenes/S.json: at line 1, column 45: number overflow parsing '1e999'"},
        {{{"project.json", R"({"scenes": ["S"], "fixedStep": 1e999})"}},
         "project.json: at line 1, column 36: number overflow"},
        {{{"scenes/S.json", scene + R"("template": "T"}]})"}, {"templates/T.json", "[1e400]"}},
         "templates/T.json: at line 1, column 6: number overflow"},
        {{{"scenes/S.json", scene + R"("template": "T"}]})"}, {"templates/T.json", "{\"name\":"}},
         "templates/T.json: parse error at line 1, column 9"},
        {{{"scenes/S.json", scene + R"("position": [1e300, 0]}]})"}},
         "scenes/S.json: objects[0].position: the number 1e+300 is out of range"},
        {{{"scenes/S.json", scene + R"("position": [0, -2000000]}]})"}},
         "scenes/S.json: objects[0].position: the value -2000000.0 is beyond the world's size"},
        {{{"scenes/S.json", scene + R"("rotation": 1e300}]})"}},
         "scenes/S.json: objects[0].rotation: the number 1e+300 is out of range"},
        {{{"scenes/S.json", scene + R"("scale": [1, 1e30]}]})"}},
         "scenes/S.json: objects[0].scale: the value 1.0000000150474662e+30 is beyond"},
        {{{"scenes/S.json",
           scene + R"("components": [{"type": "Timer", "timeBar": 4294967306}]}]})"}},
         "scenes/S.json: objects[0].components[0].timeBar: the number 4294967306 is out of "
         "range"},
        {{{"scenes/S.json/inside", ""}}, "scenes/S.json: cannot be read: not a regular file"},
        // Nesting counts through the templates placed on the way down.
        {{{"scenes/S.json", R"({"objects": [)" + nested(40, R"({"template": "T"})") + "]}"},
          {"templates/T.json", nested(40, "{}")}},
         "objects nest too deeply"},
    };
    for (const auto& c : cases) {
        testsupport::TempDir dir;
        // Most cases are about a scene or template and get a plain project listing S. A case that
        // brings its own project.json keeps it.
        if (!c.files.count("project.json")) dir.write("project.json", R"({"scenes": ["S"]})");
        for (const auto& [name, text] : c.files) dir.write(name, text);
        // Scene S is asked for in every case, even the one whose project file is bad and which
        // writes no scene: the project must be refused first.
        EXPECT_TRUE(testsupport::refusedWithOneLine(
            runProcess(GAME_BINARY, {"--headless", "--assets", dir.path().string(), "--scene", "S",
                                     "--frames", "1"}),
            c.says));
    }
}

}  // namespace
