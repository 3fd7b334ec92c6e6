/*
 * Turns the command line into an Options in two stages: a loop reads the arguments from left to
 * right into one struct, then checks on the finished struct refuse flags that cannot go together,
 * so their order on the command line does not matter. The first problem found ends parsing with
 * one line in error and no Options. A flag given twice keeps its last value. Nothing is opened or
 * looked up here: file names and scene names are taken as text.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

const char* const kUsage =
    "usage: game [--headless] [--scene NAME] [--frames N | --seconds S] [--input FILE]\n"
    "            [--record FILE] [--seed N] [--data-dir DIR] [--assets DIR] [--dump-scene]\n"
    "            [--dump-registers] [--screenshot FILE.png] [--size WxH] [--timedemo FILE]\n"
    "            [--log-slow-frames MS]\n"
    "       game --help | --version\n"
    "  Without --headless, --screenshot or --timedemo the game opens a window.\n"
    "  --headless     run without a window, with a fixed frame time of 1/60 s\n"
    "  --scene NAME   the scene to start (default: the first of the build list)\n"
    "  --frames N     stop after N frames;  --seconds S  stop after S seconds\n"
    "  --input FILE   play a demo script: lines of `TIME ACTION ARGS...`; a recorded\n"
    "                 replay starts in its own scene, seed and save (in a temporary data\n"
    "                 directory unless --data-dir is given), runs to its end headless\n"
    "                 without --frames, and says at the end whether the game played it\n"
    "                 the same way\n"
    "  --record FILE  in the window, write everything the player does as a replay for\n"
    "                 --input (at a fixed frame time of 1/60 s, as headless runs)\n"
    "  --seed N       seed the random source (default: from the system)\n"
    "  --data-dir DIR where the save file lives (default: the per-user data directory)\n"
    "  --assets DIR   the assets folder (default: share/platformer beside the installed\n"
    "                 game's bin/, or the assets link beside it in a build tree)\n"
    "  --dump-scene   at exit, print every object as one JSON line\n"
    "  --dump-registers  at exit, print every progress register as one JSON object\n"
    "  --screenshot FILE.png  run headless for --frames N (or --seconds S) and write the\n"
    "                 last frame as a PNG; needs no display\n"
    "  --size WxH     the screen size of headless runs and screenshots (default 1280x720)\n"
    "  --timedemo FILE  play the demo script headless as fast as possible (until its last\n"
    "                 event, or --frames N) in a temporary data directory unless --data-dir\n"
    "                 is given, and print frames, seconds, frames per second, the worst\n"
    "                 frame, heap allocations per steady frame (a second or more after a\n"
    "                 scene was loaded), peak memory, and of those allocations how many\n"
    "                 were made outside spawns and routines and how many per spawn\n"
    "  --version      print the game's version\n"
    "  --log-slow-frames MS  in the window, log every frame longer than MS milliseconds and\n"
    "                 a summary of frame times at exit, with the time each step of the\n"
    "                 start took, from the process's start to the first frame shown, and\n"
    "                 the peak memory\n";

namespace {
// Reads the whole text as one number. from_chars takes no leading space or plus sign, reports
// overflow in ec and stops at the first character that does not fit, so the check of end turns
// down "60fps". Empty text fails too.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the value of this one and moves i past it, so the loop does
        // not read it as a flag. It takes whatever comes next: after "--scene --headless" the
        // scene is named "--headless" and the run is not headless.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--dump-scene") {
            o.dumpScene = true;
        } else if (arg == "--dump-registers") {
            o.dumpRegisters = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only noted, so a bad argument after it still ends in an error.
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--scene" || arg == "--input" || arg == "--data-dir" ||
                   arg == "--assets" || arg == "--screenshot" || arg == "--timedemo" ||
                   arg == "--record") {
            if (!value(v)) return std::nullopt;
            // An empty string would look the same as the flag not being given, since Options marks
            // an absent name by an empty one.
            if (v.empty()) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            // The last branch stands for --assets, so a name added to the condition above needs
            // its own line here, or it would set the assets folder.
            std::string& target = arg == "--scene"        ? o.scene
                                  : arg == "--input"      ? o.inputFile
                                  : arg == "--data-dir"   ? o.dataDir
                                  : arg == "--screenshot" ? o.screenshot
                                  : arg == "--timedemo"   ? o.timedemo
                                  : arg == "--record"     ? o.recordFile
                                                          : o.assetsDir;
            target = std::string(v);
        } else if (arg == "--frames") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // Zero is allowed; a negative count is refused, as is one too large for int.
            if (!parseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, got \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--seconds") {
            if (!value(v)) return std::nullopt;
            // strtod needs a terminated string, and end must reach its last character, so "5s" is
            // refused.
            std::string text(v);
            char* end = nullptr;
            double s = std::strtod(text.c_str(), &end);
            // Written as !(s >= 0) because NaN would slip through a test for s < 0. The upper
            // bound turns down infinity and keeps the frame count within an int: 1e7 seconds at
            // 1/60 s a frame are 600 million frames.
            if (text.empty() || end != text.c_str() + text.size() || !(s >= 0) || s > 1e7) {
                error = "--seconds needs a number of seconds, got \"" + text + "\"";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (arg == "--log-slow-frames") {
            if (!value(v)) return std::nullopt;
            std::string text(v);
            char* end = nullptr;
            double ms = std::strtod(text.c_str(), &end);
            // Unlike --seconds, zero is refused here.
            if (text.empty() || end != text.c_str() + text.size() || !(ms > 0) || ms > 1e6) {
                error = "--log-slow-frames needs a number of milliseconds, got \"" + text + "\"";
                return std::nullopt;
            }
            o.slowFrameMs = ms;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first x: "640x480x2" leaves "480x2" for the height, which parseNumber
            // refuses. Width and height reach the options only when both are good.
            size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string_view::npos || !parseNumber(v.substr(0, x), w) ||
                !parseNumber(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT in pixels (16 to 8192), got \"" +
                        std::string(v) + "\"";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (arg == "--seed") {
            uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            // For an unsigned type from_chars takes no minus sign, so "-1" is refused rather than
            // wrapped round.
            if (!parseNumber(v, n)) {
                error = "--seed needs a whole number, got \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.seed = n;
        } else {
            error = "unknown argument \"" + std::string(arg) + "\" (see --help)";
            return std::nullopt;
        }
    }
    if (!o.timedemo.empty() && !o.inputFile.empty()) {
        error = "give --input or --timedemo, not both";
        return std::nullopt;
    }
    // The match is case-sensitive: "shot.PNG" is refused.
    if (!o.screenshot.empty() && !o.screenshot.ends_with(".png")) {
        error = "--screenshot writes a PNG file: give a name ending in .png, got \"" +
                o.screenshot + "\"";
        return std::nullopt;
    }
    if (!o.timedemo.empty() && !o.screenshot.empty()) {
        error = "give --screenshot or --timedemo, not both";
        return std::nullopt;
    }
    if (!o.recordFile.empty() && (o.headless || !o.timedemo.empty() || !o.screenshot.empty())) {
        error =
            "--record records a run in the window: leave out --headless, --timedemo and "
            "--screenshot";
        return std::nullopt;
    }
    // Tests whether the flags were given, not their values, so "--frames 0 --seconds 5" is refused
    // as well.
    if (o.frames && o.seconds) {
        error = "give --frames or --seconds, not both";
        return std::nullopt;
    }
    return o;
}
