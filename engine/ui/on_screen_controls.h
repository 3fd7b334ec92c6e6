#pragma once
// The on-screen game controls: the joystick, touch buttons, and the Buttons of the
// controls the game names (ScreenControl, engine/input/bindings.h). The keyboard and
// gamepad work the same controls, and all of them hide while a gamepad is in use.
#include <string>
#include <string_view>

namespace engine {

class GameObject;
struct ScreenControl;

// The game's control that a Button on this object is, or nullptr.
const ScreenControl* controlButton(const GameObject& object);

// Whether the object is an on-screen control (a joystick, a touch button or a
// control Button) or drawn on one (its label), for hiding them all together.
bool isPartOfControl(const GameObject& object);

// The name with its first letter raised ("DashButton"), the other spelling of a control.
inline std::string capitalised(std::string_view name) {
    std::string s(name);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

}  // namespace engine
