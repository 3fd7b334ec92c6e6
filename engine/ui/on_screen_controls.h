#pragma once
// The on-screen game controls by name. A control is a TouchButton whose buttonName is
// one of these, or a Button on an object of that name, first letter in either case
// ("dashButton" or "DashButton": the dash and fire buttons run an operation). The
// keyboard and gamepad work the same controls, and all of them hide while a gamepad
// is in use.
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kJumpControl = "jumpButton";
inline constexpr std::string_view kDashControl = "dashButton";
inline constexpr std::string_view kFireControl = "fireButton";

// How the controls reach the platform's named buttons is the platform's to decide.
// Ours: whatever holds the jump control (the touch JUMP button, Space, the gamepad's
// A) also holds "Jump", which the character reads for the height of its jump, so a
// long press jumps higher on touch as it does on the keyboard.
inline constexpr std::string_view kJumpPlatformButton = "Jump";

inline bool sameControlName(std::string_view name, std::string_view control) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return name.size() == control.size() && !name.empty() && lower(name[0]) == control[0] &&
           name.substr(1) == control.substr(1);
}

inline bool isControlName(std::string_view name) {
    return sameControlName(name, kJumpControl) || sameControlName(name, kDashControl) ||
           sameControlName(name, kFireControl);
}

class GameObject;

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
