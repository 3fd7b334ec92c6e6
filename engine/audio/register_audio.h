#pragma once
namespace engine {
class TypeRegistry;

// Registers what the audio part gives every world (engine/engine_types.h calls it).
void registerAudioTypes(TypeRegistry& r);
}  // namespace engine
