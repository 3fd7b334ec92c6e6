#include "game/game_types.h"

#include "engine/core/registry.h"

namespace game {

void registerGameTypes(engine::TypeRegistry&) {
    // Each subsystem adds its registration function here as it is built.
}

}  // namespace game
