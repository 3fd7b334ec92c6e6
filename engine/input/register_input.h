#pragma once
#include "engine/input/bindings.h"

namespace engine {
class TypeRegistry;

// Registers what the input part gives every world (engine/engine_types.h calls it):
// an Input that knows the given on-screen controls. The game calls it again with its
// own controls.
void registerInputTypes(TypeRegistry& r, ScreenControls controls = {});
}  // namespace engine
