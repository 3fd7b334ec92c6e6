#pragma once
namespace engine {
class TypeRegistry;

// Registers what the input part gives every world (engine/engine_types.h calls it).
void registerInputTypes(TypeRegistry& r);
}  // namespace engine
