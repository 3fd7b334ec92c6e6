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
    float timeScale = 1;  // the game's own: 0 stops game time (no fixed step, no timed wait)
    // Pauses from outside the game now in force (an advert on screen). While there is
    // one, game time stands still whatever timeScale says; timeScale, with any change
    // the game made to it meanwhile, is in force again when the last one ends.
    int holds = 0;
    uint64_t frameCount = 0;  // displayed frames so far
    bool inFixedStep = false;

    // The scale game time runs at: 0 while held, else timeScale.
    float scale() const { return holds > 0 ? 0.0f : timeScale; }

    // The time step of the current call: the fixed step inside per-fixed-step
    // calls, the frame time elsewhere.
    float dt() const { return inFixedStep ? kFixedStep : deltaTime; }
};

}  // namespace engine
