#pragma once
// The engine's own component types (bodies, areas, sprites, labels, buttons...).
// The app and the test fixtures call registerEngineTypes once, then the game's lists.
namespace engine {
class TypeRegistry;

void registerCoreTypes(TypeRegistry& r);     // engine/core/timed_log.cpp
void registerPhysicsTypes(TypeRegistry& r);  // engine/physics/register_physics.cpp
void registerGfxTypes(TypeRegistry& r);      // engine/gfx/register_gfx.cpp
void registerUiTypes(TypeRegistry& r);       // engine/ui/register_ui.cpp
void registerAudioTypes(TypeRegistry& r);    // engine/audio/register_audio.cpp

inline void registerEngineTypes(TypeRegistry& r) {
    registerCoreTypes(r);
    registerPhysicsTypes(r);
    registerGfxTypes(r);
    registerUiTypes(r);
    registerAudioTypes(r);
}
}  // namespace engine
