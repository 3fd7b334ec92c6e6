/*
 * Keeps named buttons and keys in two lists that drivers write through one shared routine and
 * queries search by name. An entry is added the first time its name is driven and then stays.
 * Press and release edges gather in the entries until beginFrame clears them, while held states,
 * the joystick axes and the pointer carry over between frames.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// std::clamp would let a NaN through, since its comparisons are all false; here it reads as a
// centred stick.
float clampAxis(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f); }
}  // namespace

Input::Input(ScreenControls controls) : controls_(std::move(controls)) {
    buttons_.reserve(16);
    keys_.reserve(16);
}

const ScreenControl* Input::screenControl(std::string_view name) const {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The first match wins: "DashButton" finds "dashButton", but "dashbutton" does not. Equal
    // sizes and a non-empty name make both first letters safe to read.
    for (const ScreenControl& c : controls_)
        if (name.size() == c.name.size() && !name.empty() && lower(name[0]) == lower(c.name[0]) &&
            name.substr(1) == std::string_view(c.name).substr(1))
            return &c;
    return nullptr;
}

void Input::beginFrame() {
    for (auto* states : {&buttons_, &keys_})
        for (ButtonState& s : *states) s.pressed = s.released = false;
}

void Input::setJoystick(float horizontal, float vertical) {
    horizontal_ = clampAxis(horizontal);
    vertical_ = clampAxis(vertical);
}

void Input::set(std::vector<ButtonState>& states, std::string_view name, bool down) {
    auto it = std::find_if(states.begin(), states.end(),
                           [&](const ButtonState& s) { return s.name == name; });
    if (it == states.end()) {
        states.push_back({std::string(name)});
        // push_back may have moved the list, so the iterator is taken afresh.
        it = states.end() - 1;
    }
    // Edges come from changes only: driving a held button down again, as key repeat does, adds no
    // second press.
    if (down && !it->held) it->pressed = true;
    if (!down && it->held) it->released = true;
    it->held = down;
}

const ButtonState* Input::find(const std::vector<ButtonState>& states, std::string_view name) {
    for (const ButtonState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Input::setButton(std::string_view name, bool down) { set(buttons_, name, down); }
bool Input::held(std::string_view name) const {
    const ButtonState* s = find(buttons_, name);
    return s && s->held;
}
bool Input::pressed(std::string_view name) const {
    const ButtonState* s = find(buttons_, name);
    return s && s->pressed;
}
bool Input::released(std::string_view name) const {
    const ButtonState* s = find(buttons_, name);
    return s && s->released;
}

void Input::setKey(std::string_view key, bool down) { set(keys_, key, down); }
bool Input::keyHeld(std::string_view key) const {
    const ButtonState* s = find(keys_, key);
    return s && s->held;
}
bool Input::keyPressed(std::string_view key) const {
    const ButtonState* s = find(keys_, key);
    return s && s->pressed;
}
bool Input::keyReleased(std::string_view key) const {
    const ButtonState* s = find(keys_, key);
    return s && s->released;
}

void Input::setPointer(Vec2 canvasPoint) {
    pointer_ = canvasPoint;
    hasPointer_ = true;
}

// The last point stays in pointer_, so callers check hasPointer() first.
void Input::clearPointer() { hasPointer_ = false; }

}  // namespace engine
