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

// An on-screen control of the game: a TouchButton whose buttonName is `name`, or a
// Button on an object of that name, first letter in either case ("dashButton" or
// "DashButton"), which works as the finger lands rather than as it lifts. The keys and
// gamepad buttons bound to it work it too, and all of them hide while a gamepad is in
// use. The game hands its controls to the world's Input (register_input.h).
struct ScreenControl {
    std::string name;       // "jumpButton"
    std::string alsoHolds;  // a named button held whenever the control is, or "": "Jump"
};

using ScreenControls = std::vector<ScreenControl>;

}  // namespace engine
