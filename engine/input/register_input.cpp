#include "engine/input/register_input.h"

#include "engine/core/registry.h"
#include "engine/input/input.h"

namespace engine {

void registerInputTypes(TypeRegistry& r) {
    r.setWorldPart(WorldPartSlot::Input, [](World&) { return std::make_unique<Input>(); });
}

}  // namespace engine
