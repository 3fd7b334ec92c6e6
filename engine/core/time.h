#pragma once
// Game time. One per world; the world lives as long as the process, so the time
// scale survives scene changes.
#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;  // a stall never spirals the loop

    double time = 0;          // scaled seconds since start: the game clock
    double unscaledTime = 0;  // real seconds since start (frame times as given)
    float deltaTime = 0;      // scaled time of the current frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;      // 0 stops game time: no fixed step, no timed wait
    uint64_t frameCount = 0;  // displayed frames so far
    bool inFixedStep = false;

    // The time step of the current call: the fixed step inside per-fixed-step
    // calls, the frame time elsewhere.
    float dt() const { return inFixedStep ? kFixedStep : deltaTime; }
};

}  // namespace engine
