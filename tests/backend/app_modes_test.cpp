// The game executable's screenshot and timedemo modes on the real assets, and their
// one-line refusals.
#include <algorithm>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/backend/sdl/png_file.h"
#include "support/build_list.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testsupport::runProcess;

struct Shot {
    engine::RgbaImage image;
    // The pixel at a canvas point (origin bottom-left) of a 1280x720 screenshot.
    engine::RgbaImage::Pixel canvas(int x, int y) const { return image.at(x, 719 - y); }
    // Whether any pixel of the canvas box is near white.
    bool anyWhite(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                auto p = canvas(x, y);
                if (p.r > 230 && p.g > 230 && p.b > 230) return true;
            }
        return false;
    }
};

TEST(Screenshot, Snack1ShowsTheStageWithItsHudInPlace) {
    testsupport::TempDir dir;
    auto file = dir.path() / "snack1.png";
    auto r =
        runProcess(GAME_BINARY, {"--scene", "Snack1", "--frames", "30", "--seed", "1", "--data-dir",
                                 dir.path().string(), "--screenshot", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Shot shot;
    ASSERT_EQ(engine::readPng(file, shot.image), "");
    ASSERT_EQ(shot.image.width, 1280);
    ASSERT_EQ(shot.image.height, 720);

    // Not blank: a stage has many colours.
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < shot.image.pixels.size(); i += 4 * 97)
        colours.insert(shot.image.pixels[i] << 16 | shot.image.pixels[i + 1] << 8 |
                       shot.image.pixels[i + 2]);
    EXPECT_GT(colours.size(), 40u);

    auto health = shot.canvas(250, 684);  // top left: the health bar, full and red
    EXPECT_TRUE(health.r > 200 && health.g < 90 && health.b < 90)
        << int(health.r) << " " << int(health.g) << " " << int(health.b);
    EXPECT_TRUE(shot.anyWhite(600, 670, 680, 700));  // top centre: the timer's digits
    auto sky = shot.canvas(640, 400);
    auto stick = shot.canvas(190, 170);  // bottom left: the joystick, lighter than the stage
    EXPECT_GT(stick.r + stick.g + stick.b, sky.r + sky.g + sky.b);
    auto fire = shot.canvas(1000, 300);  // bottom right: the orange fire button, above its label
    EXPECT_TRUE(fire.r > 180 && fire.b < 140) << int(fire.r) << " " << int(fire.b);
    auto grass = shot.canvas(640, 180);  // the ground under the character
    EXPECT_TRUE(grass.r > 80 && grass.g > 50 && grass.b < 80)
        << int(grass.r) << " " << int(grass.g) << " " << int(grass.b);
}

TEST(Timedemo, PlaysTheCommittedDemoAndPrintsOneLine) {
    auto r =
        runProcess(GAME_BINARY, {"--timedemo", std::string(GAME_ASSETS_DIR) + "/demos/Snack1.txt",
                                 "--scene", "Snack1", "--dump-registers"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        r.out, m,
        std::regex(R"(timedemo: (\d+) frames in [0-9.]+ s, \d+ fps, worst frame [0-9.]+ ms, )"
                   R"([0-9.]+ allocations per steady frame, peak [0-9.]+ MB; of those )"
                   R"(allocations, \d+ in all outside spawns and routines, )"
                   R"([0-9.]+ per spawn \([0-9.]+ spawns per steady frame\)\n)")))
        << r.out;
    EXPECT_EQ(m[1], "3901");  // the demo's last event is at 65 s
    // The exit took the character back to the snack stages, whose hub starts the
    // stage counts afresh; the finished stage is what the run leaves behind.
    EXPECT_NE(r.out.find("\"SnacksStage.SnackFinsh\":1"), std::string::npos) << r.out;
}

TEST(AppModes, BadRunsExitTwoWithOneLine) {
    testsupport::TempDir dir;
    auto badDemo = dir.write("bad.txt", "0 stick 1 0\n1 wave\n");
    auto emptyDemo = dir.write("empty.txt", "# nothing\n");
    std::string buildListText;
    for (const std::string& name : testsupport::buildList())
        buildListText += (buildListText.empty() ? "" : ", ") + name;
    struct Case {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--timedemo", badDemo.string(), "--scene", "Sandbox"}, badDemo.string() + ":2:"},
        {{"--timedemo", (dir.path() / "none.txt").string()}, "none.txt"},
        {{"--timedemo", emptyDemo.string()}, "empty.txt: no events to play"},
        {{"--scene", "Sandbox", "--screenshot", "x.png"}, "--screenshot needs --frames N"},
        {{"--scene", "Sandbox", "--frames", "1", "--screenshot",
          (dir.path() / "no/such/dir/x.png").string()},
         "cannot write"},
        {{"--headless", "--frames", "1", "--size", "12x"}, "--size needs WIDTHxHEIGHT"},
        {{"--log-slow-frames", "-3"}, "--log-slow-frames needs a number of milliseconds"},
        {{"--timedemo", badDemo.string(), "--input", badDemo.string()}, "not both"},
        {{"--scene", "Sandbox", "--frames", "1", "--screenshot", (dir.path() / "x.jpg").string()},
         "game: --screenshot writes a PNG file: give a name ending in .png, got \""},
        {{"--scene", "Nowhere", "--frames", "1", "--screenshot", (dir.path() / "x.png").string()},
         "game: unknown scene \"Nowhere\": the build list of " + std::string(GAME_ASSETS_DIR) +
             "/project.json has " + buildListText},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(testsupport::refusedWithOneLine(runProcess(GAME_BINARY, c.args), c.says));
}

// Without a display the window cannot open: the game says so, and how to run without
// one, instead of playing unseen.
TEST(AppModes, NoDisplayIsRefusedWithOneLineNamingHeadless) {
    testsupport::TempDir dir;
    for (const char* scene : {"Snack1", "Nowhere"}) {
        auto r = runProcess(
            GAME_BINARY, {"--scene", scene, "--frames", "1", "--data-dir", dir.path().string()}, {},
            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
             "XDG_RUNTIME_DIR=" + dir.path().string()});
        EXPECT_TRUE(testsupport::refusedWithOneLine(
            r, std::string(scene) == "Snack1" ? "game: no display to open a window on; without a "
                                                "display, run with --headless"
                                              : "game: unknown scene \"Nowhere\""))
            << scene;
    }
}

}  // namespace
