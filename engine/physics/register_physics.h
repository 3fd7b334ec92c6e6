#pragma once
namespace engine {
class TypeRegistry;

// Registers what the physics part gives every world (engine/engine_types.h calls it).
void registerPhysicsTypes(TypeRegistry& r);
}  // namespace engine
