#pragma once
// What the keyboard and gamepad do, as the settings screen lists it: the one place
// the game words its bindings.
#include <array>
#include <string_view>

namespace game {

struct ControlHelp {
    std::string_view action;
    std::string_view keys;
};

inline constexpr std::array<ControlHelp, 9> kControlsHelp{{
    {"Move", "Arrows or WASD, the left stick or d-pad"},
    {"Jump", "Space, the gamepad's A"},
    {"Dash", "C"},
    {"Fire", "Z"},
    {"Fire3", "Left Shift"},
    {"Flip gravity", "X, where a stage has it"},
    {"Pause", "Escape or P"},
    {"Fullscreen", "F11"},
    {"Menus", "arrows, Enter or A; back: Escape or B"},
}};

}  // namespace game
