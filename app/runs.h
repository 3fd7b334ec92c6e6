#pragma once
// The ways the game runs: headless with a fixed frame time (optionally writing a
// screenshot of the last frame), the timedemo, and the window. Each returns the
// process's exit code and prints its own one-line failure.
#include <string>

#include "app/options.h"

namespace engine {
class World;
class InputScript;
}  // namespace engine

inline constexpr float kHeadlessFrame = 1.0f / 60.0f;

// The scene is loaded already.
int runHeadless(engine::World& world, const Options& opts);
// Loads `scene` in a data directory of its own (unless --data-dir names one), so a demo
// never touches the player's save.
int runTimedemo(engine::World& world, const Options& opts, engine::InputScript& script,
                const std::string& scene);
// Opens the window, then loads `scene` (so that its camera sees the window's size).
int runWindow(engine::World& world, const Options& opts, engine::InputScript* script,
              const std::string& scene);

// Loads the first scene; on failure prints the refusal as the one exit line.
bool loadFirstScene(engine::World& world, const std::string& scene);
// "game: MESSAGE" on standard error; returns 2.
int fail(const std::string& message);
