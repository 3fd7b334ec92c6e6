#pragma once
// What the player's keys and gamepad buttons do: a table the game hands the window's
// event translator, in names a person reads, so that a settings screen can list it.
// Steering (arrows, WASD, the d-pad and the left stick), pausing and fullscreen are
// the engine's own and not in it.
#include <string>
#include <vector>

namespace engine {

struct InputBinding {
    enum class Does {
        HoldButton,  // holds the named button (Input::held) while down
        HoldKey,     // holds the named key of the game (Input::keyHeld) while down
        Control,     // works the on-screen control of that name, as a press of it would
    };
    std::string action;  // what it is for, as a settings screen shows it: "Jump"
    Does does = Does::HoldButton;
    std::string name;                  // the button, key or control it works: "jumpButton"
    std::vector<std::string> keys;     // keyboard keys by the names on them: "Space", "Left Shift"
    std::vector<std::string> gamepad;  // gamepad buttons or triggers: "a", "leftshoulder",
                                       // "lefttrigger" (the game-controller names)
};

using InputBindings = std::vector<InputBinding>;

}  // namespace engine
