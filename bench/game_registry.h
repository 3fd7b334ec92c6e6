#pragma once
// What a benchmark of the game's content starts from: a registry of the engine's and
// the game's types, every class-level value at its start, and the log silenced.
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/engine_types.h"
#include "game/class_values.h"
#include "game/game_types.h"

namespace bench {

struct GameTypes {
    GameTypes() {
        engine::Log::setSink({});
        engine::registerEngineTypes(registry);
        game::registerGameTypes(registry);
        game::resetClassValues();
    }
    engine::TypeRegistry registry;
};

}  // namespace bench
