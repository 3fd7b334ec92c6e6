#include "game/input_bindings.h"

namespace game {

const engine::InputBindings& inputBindings() {
    using Does = engine::InputBinding::Does;
    // Space or A holds the jump control, which also holds "Jump" for the jump's height.
    static const engine::InputBindings bindings = {
        {"Jump", Does::HoldButton, "jumpButton", {"Space"}, {"a"}},
        {"Dash", Does::Control, "dashButton", {"C"}, {"b"}},
        {"Shoot", Does::HoldKey, "Z", {"Z"}, {"x"}},
        {"Flip gravity", Does::HoldKey, "X", {"X"}, {"y"}},
        {"Grab the wall",
         Does::HoldButton,
         "Fire3",
         {"Left Shift"},
         {"leftshoulder", "rightshoulder", "lefttrigger", "righttrigger"}},
    };
    return bindings;
}

}  // namespace game
