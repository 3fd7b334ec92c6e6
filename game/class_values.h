#pragma once
// Every class-level value of the game by its full name ("ScoreCoins.CoinsAmount"):
// the progress registers and the other process-wide values, as each subsystem's
// registration function lists them beside its component types. Each can be read as
// JSON and restored to its process-start value. Tests restore them all before each
// case; the app prints the registers for --dump-registers.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/registry.h"

namespace game {

// The values in registration order, taken once per process on first use: the app and
// the test fixtures call it first thing, so what it keeps are the process-start values.
const std::vector<engine::ClassValueInfo>& classValues();
// Restores every value to its process-start value.
void resetClassValues();
// One object with every register by full name, in registration order.
nlohmann::ordered_json dumpRegisters();

}  // namespace game
