/*
 * Gives the registry a factory for the Input slot; each call copies the captured controls into a
 * new Input.
 */
#include "engine/input/register_input.h"

#include <utility>

#include "engine/core/registry.h"
#include "engine/input/input.h"

namespace engine {

void registerInputTypes(TypeRegistry& r, ScreenControls controls) {
    r.setWorldPart(WorldPartSlot::Input, [controls = std::move(controls)](World&) {
        return std::make_unique<Input>(controls);
    });
}

}  // namespace engine
