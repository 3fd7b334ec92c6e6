#pragma once
// Frame times of a windowed run, for --log-slow-frames: each frame over the limit is
// logged as it happens, and a summary is printed at exit.
#include <cstdio>
#include <vector>

class FrameStats {
public:
    // Room for an hour at 60 frames per second, taken once at the start.
    explicit FrameStats(double limitMs) : limitMs_(limitMs) {
        times_.reserve(60 * 3600);
        work_.reserve(60 * 3600);
    }

    // ms: from this frame's start to the next one's; workMs: the part spent on the
    // game and its drawing (the rest is waiting for the display).
    void add(long frame, double ms, double workMs);
    // "frames: N, median X ms, 99th percentile Y ms, max Z ms, over L ms: K, work median
    // W ms, max V ms"
    void printSummary(std::FILE* out);

private:
    double limitMs_;
    std::vector<double> times_;
    std::vector<double> work_;
    long over_ = 0;
};

// Milliseconds since this process started, to the kernel's tick (10 ms), for start-up.
double msSinceProcessStart();
// The most memory this process has held resident so far, in megabytes.
double peakMegabytes();
