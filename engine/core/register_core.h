#pragma once
namespace engine {
class TypeRegistry;

// Registers the core's own component types (engine/engine_types.h calls it).
void registerCoreTypes(TypeRegistry& r);
}  // namespace engine
