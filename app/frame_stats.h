#pragma once
// Frame times of a windowed run, for --log-slow-frames: each frame over the limit is
// logged as it happens, and a summary is printed at exit.
#include <cstdio>
#include <string>
#include <vector>

// One frame's times, in milliseconds: from its start to the next one's; the part spent
// on the game and its drawing; and presenting it, which is the renderer's own drawing
// where the driver draws in software, and waiting for the display.
struct FrameTimes {
    double ms = 0;
    double workMs = 0;
    double presentMs = 0;
};

class FrameStats {
public:
    // Room for an hour at 60 frames per second, taken once at the start.
    explicit FrameStats(double limitMs) : limitMs_(limitMs) {
        times_.reserve(60 * 3600);
        work_.reserve(60 * 3600);
        present_.reserve(60 * 3600);
        mostWorkScene_.reserve(64);
    }

    // scene: the scene shown at the frame's end, and whether the frame changed to it.
    void add(long frame, FrameTimes times, const std::string& scene, bool sceneChanged);
    // "frames: N, median X ms, 99th percentile Y ms, max Z ms, over L ms: K, work median
    // W ms, max V ms (frame F in SCENE), present median P ms, max Q ms"
    void printSummary(std::FILE* out);

private:
    double limitMs_;
    std::vector<double> times_;
    std::vector<double> work_;
    std::vector<double> present_;
    long over_ = 0;
    double mostWork_ = 0;
    long mostWorkFrame_ = -1;
    std::string mostWorkScene_;
};

// Milliseconds since this process started, to the kernel's tick (10 ms), for start-up.
double msSinceProcessStart();
// The most memory this process has held resident so far, in megabytes.
double peakMegabytes();
