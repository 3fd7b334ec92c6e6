#pragma once
// Menus name the scenes they lead to; a name the build list lacks (a screen not
// built yet) is said in one line and the button does nothing more.
#include <string_view>

namespace engine {
class World;
}

namespace game {

// Whether the build list holds the scene; if not, logs one plain line naming it.
bool inBuildList(const engine::World& world, std::string_view scene);

}  // namespace game
