#pragma once
namespace engine {
class TypeRegistry;

// Registers what the gfx part gives every world (engine/engine_types.h calls it).
void registerGfxTypes(TypeRegistry& r);
}  // namespace engine
