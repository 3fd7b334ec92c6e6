#pragma once
// The game's keys and gamepad buttons (engine/input/bindings.h), for the window.
#include "engine/input/bindings.h"

namespace game {

const engine::InputBindings& inputBindings();

}  // namespace game
