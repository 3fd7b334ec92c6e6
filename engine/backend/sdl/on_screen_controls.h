#pragma once
// The on-screen game controls by name. A control is a TouchButton whose buttonName is
// one of these, or a Button on an object of that name (the dash and fire buttons run
// an operation). The keyboard and gamepad work the same controls, and all of them
// hide while a gamepad is in use.
#include <string_view>

namespace engine {

inline constexpr std::string_view kJumpControl = "jumpButton";
inline constexpr std::string_view kDashControl = "dashButton";
inline constexpr std::string_view kFireControl = "fireButton";

inline bool isControlName(std::string_view name) {
    return name == kJumpControl || name == kDashControl || name == kFireControl;
}

}  // namespace engine
