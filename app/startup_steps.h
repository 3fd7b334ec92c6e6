#pragma once
// Where the window's start-up goes, for --log-slow-frames: the time each step took,
// from the process's start (the kernel's record of it, to its 10 ms tick) to the first
// frame shown, printed as one line once that frame is on screen.
#include <array>
#include <cstdio>

class StartupSteps {
public:
    // Ends the step named `step` (a string literal) now; the first ends at the start of
    // main, and takes what ran before it (loading the libraries, static set-up).
    void end(const char* step);
    // "start-up: before main 10 ms, SDL 19 ms, ...; first frame shown 290 ms after the
    // process started, peak 110.0 MB"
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
};
