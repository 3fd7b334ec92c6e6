#pragma once
// The ways the game runs: headless with a fixed frame time (optionally writing a
// screenshot of the last frame), the timedemo, and the window. Each returns the
// process's exit code and prints its own one-line failure.
#include <cstdint>
#include <string>

#include "app/options.h"

namespace engine {
class World;
class InputScript;
}  // namespace engine
namespace game {
class ReplayCheck;
}

// A window run's recording (where to write it, and the seed the run has), and the
// checks of the replay it plays.
struct WindowReplay {
    std::string recordFile;  // empty: no recording
    uint64_t seed = 0;
    game::ReplayCheck* check = nullptr;
};

inline constexpr float kHeadlessFrame = 1.0f / 60.0f;

// The scene is loaded already.
int runHeadless(engine::World& world, const Options& opts);
// Loads `scene` in a data directory of its own (unless --data-dir names one), so a demo
// never touches the player's save.
int runTimedemo(engine::World& world, const Options& opts, engine::InputScript& script,
                const std::string& scene);
// Opens the window, then loads `scene` (so that its camera sees the window's size).
// Recording or playing a script, every frame is 1/60 s of game time, as headless, so
// that what happens depends on the input alone, never on the machine's speed.
int runWindow(engine::World& world, const Options& opts, engine::InputScript* script,
              const std::string& scene, WindowReplay replay);

// Loads the first scene; on failure prints the refusal as the one exit line.
bool loadFirstScene(engine::World& world, const std::string& scene);
// "game: MESSAGE" on standard error; returns 2.
int fail(const std::string& message);
