#include "game/input_bindings.h"

#include "engine/input/register_input.h"

namespace game {

const engine::InputBindings& inputBindings() {
    using Does = engine::InputBinding::Does;
    // Space or A holds the jump control, which also holds "Jump" (screenControls).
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

const engine::ScreenControls& screenControls() {
    // Whatever holds the jump control (the touch JUMP button, Space, the gamepad's A)
    // also holds "Jump", which the character reads for the height of its jump, so a
    // long press jumps higher on touch as it does on the keyboard. The dash and fire
    // buttons run an operation as the finger lands.
    static const engine::ScreenControls controls = {
        {"jumpButton", "Jump"},
        {"dashButton", ""},
        {"fireButton", ""},
    };
    return controls;
}

void registerScreenControls(engine::TypeRegistry& r) {
    engine::registerInputTypes(r, screenControls());
}

}  // namespace game
