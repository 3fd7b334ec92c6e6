#pragma once
// Running a component's operation by its registered name, as a button press or a
// scripted `call` does.
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Runs operation `operation` of the component registered as `component` on
// `target` (its first such component that is not removed, enabled or not). An empty
// argument means none. Returns "" when it ran, else what is wrong, for the caller's
// error line; nothing throws.
std::string callOperation(GameObject& target, std::string_view component,
                          std::string_view operation, const std::string& argument);

}  // namespace engine
