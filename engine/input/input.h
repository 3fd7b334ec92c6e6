#pragma once
// The input state the game reads each frame: the on-screen joystick, named buttons,
// keys and the pointer. Touch, mouse, keyboard and gamepad (the window backend) and
// scripted input (tests, demos) drive the same state.
//
// Timing: the world calls beginFrame() first thing in every frame, which ends the
// "this frame" edges of the frame before. Drivers change the state after that, in
// the world's frame-start hook, so that every component sees the change during the
// same frame.
//
// Names: the game's touch buttons ("jumpButton") and the platform's named buttons
// ("Fire3", "Jump") share one namespace; keys ("Z", "X", "Space") have their own.
// Asking about a name that was never driven reads as not held, and allocates nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_part.h"
#include "engine/input/bindings.h"

namespace engine {

// One button or key and its edges. A press and a release within one frame leave it
// released, with both edges set for that frame.
struct ButtonState {
    std::string name;
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
};

class Input : public WorldPart {
public:
    explicit Input(ScreenControls controls = {});

    // ---- the game's on-screen controls (bindings.h)
    // The control of that name, its first letter in either case, or nullptr.
    const ScreenControl* screenControl(std::string_view name) const;

    void beginFrame() override;

    // ---- on-screen joystick, each axis in [-1, 1] (values beyond are clamped)
    float horizontal() const { return horizontal_; }
    float vertical() const { return vertical_; }
    void setJoystick(float horizontal, float vertical);

    // ---- named buttons
    void setButton(std::string_view name, bool down);
    bool held(std::string_view name) const;
    bool pressed(std::string_view name) const;
    bool released(std::string_view name) const;

    // ---- keys
    void setKey(std::string_view key, bool down);
    bool keyHeld(std::string_view key) const;
    bool keyPressed(std::string_view key) const;
    bool keyReleased(std::string_view key) const;

    // ---- pointer (mouse or first touch), in pixels of the 1280x720 UI canvas
    void setPointer(Vec2 canvasPoint);
    void clearPointer();
    bool hasPointer() const { return hasPointer_; }
    Vec2 pointer() const { return pointer_; }

    // Every button or key driven so far (for the backend's drawing of pressed buttons).
    const std::vector<ButtonState>& buttons() const { return buttons_; }
    const std::vector<ButtonState>& keys() const { return keys_; }

private:
    static void set(std::vector<ButtonState>& states, std::string_view name, bool down);
    static const ButtonState* find(const std::vector<ButtonState>& states, std::string_view name);

    ScreenControls controls_;
    float horizontal_ = 0;
    float vertical_ = 0;
    std::vector<ButtonState> buttons_;
    std::vector<ButtonState> keys_;
    Vec2 pointer_{};
    bool hasPointer_ = false;
};

}  // namespace engine
