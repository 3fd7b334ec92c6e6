#pragma once
namespace engine {
class TypeRegistry;

// Registers what the services part gives every world (engine/engine_types.h calls it).
void registerServicesTypes(TypeRegistry& r);
}  // namespace engine
