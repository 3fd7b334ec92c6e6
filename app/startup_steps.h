#pragma once
// Where the window's start-up goes, for --log-slow-frames: the time each step took,
// from the process's start (the kernel's record of it, to its 10 ms tick) to the first
// frame shown, and the steps left until after it, printed as one line.
#include <array>
#include <cstdio>

class StartupSteps {
public:
    // Ends the step named `step` (a string literal) now; the first ends at the start of
    // main, and takes what ran before it (loading the libraries, static set-up).
    void end(const char* step);
    // Ends the step that presented the first frame: the steps after it are not waited
    // for on screen.
    void firstFrameShown();
    // "start-up: before main 10.0 ms, SDL 19.0 ms, ...; first frame shown 290 ms after
    // the process started; after it: sound 1.0 ms; peak 110.0 MB"
    void print(std::FILE* out) const;

    // The run's steps: main() ends the first, the window the rest.
    static StartupSteps& process();

private:
    struct Step {
        const char* name;
        double endMs;  // since the process started
    };
    static constexpr int kMaxSteps = 16;
    std::array<Step, kMaxSteps> steps_{};
    int count_ = 0;
    int shown_ = -1;  // the step that presented the first frame
};
