#pragma once
// The game's keys and gamepad buttons, and its on-screen controls
// (engine/input/bindings.h).
#include "engine/input/bindings.h"

namespace engine {
class TypeRegistry;
}

namespace game {

// For the window's event translator and the settings screen.
const engine::InputBindings& inputBindings();
const engine::ScreenControls& screenControls();
// Gives every world made with the registry the game's on-screen controls.
void registerScreenControls(engine::TypeRegistry& r);

}  // namespace game
