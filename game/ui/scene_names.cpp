/*
 * Guards scene changes by looking the name up in the loaded project.
 */
#include "game/ui/scene_names.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace game {

bool inBuildList(const engine::World& world, std::string_view scene) {
    // Zero is a valid index; only a negative one means absent.
    if (world.project().sceneIndex(scene) >= 0) return true;
    engine::Log::info("no scene \"" + std::string(scene) +
                      "\" in the build list (project.json): the button does nothing");
    return false;
}

}  // namespace game
