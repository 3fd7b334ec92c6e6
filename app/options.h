#pragma once
// The command line of the game executable.
#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    std::string scene;              // empty: the first scene of the build list
    std::optional<int> frames;      // run this many frames, then exit
    std::optional<double> seconds;  // or this many seconds of frame time
    std::string inputFile;          // a demo script of timed input events
    std::string recordFile;         // window: write what the player does as a replay
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string screenshot;             // write the last frame as a PNG (no display needed)
    std::string timedemo;               // play this demo script headless as fast as possible
    std::optional<double> slowFrameMs;  // window: log frames longer than this
    int width = 1280, height = 720;     // the screen size of headless runs and screenshots
    bool dumpScene = false;
    bool dumpRegisters = false;
    bool help = false;
    bool version = false;
};

// Parses argv. On a bad argument returns nothing and sets error to one line.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

extern const char* const kUsage;
