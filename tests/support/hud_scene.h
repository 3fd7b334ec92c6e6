#pragma once
// Scene pieces many tests put on their stage, written once.
#include <string>
#include <string_view>

namespace testsupport {

// The stage's health bar as the game's HUD has it: the HealthBarShrink object with the
// bar, the trailing damaged bar and the number as children. `fields` are more
// HealthBarShrink fields, as JSON members with a leading comma (`, "Player": "@Player"`).
inline std::string healthBar(std::string_view fields = "") {
    return R"({"name": "healthbar", "components": [{"type": "HealthBarShrink")" +
           std::string(fields) + R"(}],
     "children": [{"name": "bar", "components": [{"type": "Image"}]},
                  {"name": "damagedBar", "components": [{"type": "Image"}]},
                  {"name": "healthAmount", "components": [{"type": "TextLabel"}]}]})";
}

}  // namespace testsupport
