#pragma once
namespace engine {
class TypeRegistry;

// Registers what the ui part gives every world (engine/engine_types.h calls it).
void registerUiTypes(TypeRegistry& r);
}  // namespace engine
