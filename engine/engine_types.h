#pragma once
// The engine's own component types (bodies, areas, sprites, labels, buttons...) and
// the parts every world owns (physics, input, services). The app and the test
// fixtures call registerEngineTypes once, then the game's lists.
#include "engine/audio/register_audio.h"
#include "engine/core/register_core.h"
#include "engine/gfx/register_gfx.h"
#include "engine/input/register_input.h"
#include "engine/physics/register_physics.h"
#include "engine/services/register_services.h"
#include "engine/ui/register_ui.h"

namespace engine {

inline void registerEngineTypes(TypeRegistry& r) {
    registerCoreTypes(r);
    registerPhysicsTypes(r);
    registerInputTypes(r);
    registerServicesTypes(r);
    registerGfxTypes(r);
    registerUiTypes(r);
    registerAudioTypes(r);
}
}  // namespace engine
