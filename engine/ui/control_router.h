#pragma once
// Where presses go: fingers, the mouse and scripted taps at canvas points, and the
// keyboard's and gamepad's controls, routed to the on-screen controls, the buttons
// and the input state (engine/input/input.h). The window backend feeds it events;
// scripted input (tap, touch, key) feeds it the same way, so tests press the screen
// exactly as a player does.
//
// Fingers: each finger has an index, 0 to kFingers - 1; kMouse is the mouse, one
// more finger. A finger that lands on or near a control keeps it until it lifts:
//  - the joystick: a floating stick centred where the thumb landed, within a zone
//    larger than the drawn stick; one finger steers at a time;
//  - a TouchButton: its button is held while the finger is down;
//  - a control Button (on_screen_controls.h): pressed as the finger lands;
//  - any other Button: pressed when the finger lifts over it (or near it).
// A press on a widget that is not itself a control (a button's label or icon) goes to
// the nearest control among the widget's object and its parents; something else not
// clickable on top blocks only what is drawn below it. Points in the letterbox bars
// do nothing. The pointer (Input::pointer) follows the mouse and the first finger.
//
// Holds: a named button or key is held while any source holds it (the keyboard and a
// finger both on jump: it lets go when both have). A control the game names holds the
// named button it says it also holds (ScreenControl::alsoHolds) with it.
//
// A full-screen panel (panel.h) takes the controls while it is shown: everything
// held is let go as it appears, touches reach only its widgets, holds and steering
// from any source are ignored, and panelKey() / navigate() / pressFocused() / back()
// work its focus.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class World;
class Widget;
class Panel;

// What a recording needs to hear: every press fed to the router from outside (the
// window's events or a script), before the router acts on it. Calls the router makes
// to itself (a finger holding a button) are not reported.
class RouterObserver {
public:
    enum class Hold { Button, Key, Control };
    enum class Phase { Down, Move, Up };
    virtual ~RouterObserver() = default;
    virtual void finger(int finger, Phase phase, Vec2 canvas) = 0;
    virtual void hold(Hold kind, std::string_view name, uint32_t source, bool down) = 0;
    virtual void releaseSource(uint32_t source) = 0;
    virtual void releaseAll() = 0;
    virtual void deviceStick(Vec2 stick) = 0;
    // A key offered to a full-screen panel, and whether the panel took it.
    virtual void panelKey(std::string_view key, bool taken) = 0;
    virtual void navigate(Vec2 direction) = 0;
    virtual void pressFocused() = 0;
    virtual void back() = 0;
};

class ControlRouter {
public:
    static constexpr int kFingers = 10;
    static constexpr int kMouse = kFingers;
    // Sources of holds other than fingers.
    enum Source : uint32_t { kKeyboard = 1, kGamepad = 2, kTrigger = 4, kScript = 8 };

    explicit ControlRouter(World& world);
    // Hears every outside press from now on (nullptr: none); it must outlive its use.
    void setObserver(RouterObserver* observer) { observer_ = observer; }
    ControlRouter(const ControlRouter&) = delete;
    ControlRouter& operator=(const ControlRouter&) = delete;

    // Call once a frame before feeding events: notices a full-screen panel that came
    // or went since (the game shows them, not an event), and lets go of what was held
    // as one comes. Cheap while nothing is held and no panel is up.
    void update();
    // The same at once, whatever is held (before acting on a press).
    void refreshPanel();

    // ---- fingers (index 0..kFingers-1, or kMouse), at canvas points
    void fingerDown(int finger, Vec2 canvas);
    void fingerMove(int finger, Vec2 canvas);
    void fingerUp(int finger, Vec2 canvas);
    bool fingerIsDown(int finger) const;
    // The lowest finger index that is not down, or -1.
    int freeFinger() const;

    // ---- the keyboard's and gamepad's controls
    void holdButton(std::string_view name, uint32_t source, bool down);
    void holdKey(std::string_view name, uint32_t source, bool down);
    // Holds the named control, and on the way down presses a Button on an object of
    // that name (either first-letter case), as its on-screen button would be.
    void control(std::string_view name, uint32_t source, bool down);
    // Steering from keys or a gamepad; a finger on the stick takes precedence.
    void setDeviceStick(Vec2 stick);
    void releaseSource(uint32_t source);
    // Lets go of everything held, fingers included (focus lost).
    void releaseAll();

    // ---- full-screen panels
    // A key going down, by name ("Left", "Return", "Escape": SDL's scancode names).
    // While a full-screen panel is shown every key goes to it and this returns true:
    // arrows or WASD move the focus, Return or Space press the focused button, Escape
    // presses the back button. Otherwise false: the key is the game's.
    bool panelKey(std::string_view key);
    // Moves the focus to the nearest button in that direction, if there is one.
    void navigate(Vec2 direction);
    void pressFocused();
    void back();
    Panel* panel() const;

    // ---- for drawing
    bool stickActive() const { return stickFinger_ >= 0; }
    Vec2 stickCentre() const;

private:
    enum class Grip { None, Stick, Held, Tap };
    struct Finger {
        bool down = false;
        Grip grip = Grip::None;
        Ref<Widget> widget;
        Vec2 start{};  // canvas point where it landed
    };
    struct Hold {
        std::string name;
        uint32_t sources = 0;
    };

    static bool validFinger(int finger) { return finger >= 0 && finger <= kMouse; }
    static uint32_t fingerBit(int finger) { return 16u << static_cast<uint32_t>(finger); }
    void hold(std::vector<Hold>& table, std::string_view name, uint32_t source, bool down);
    // The control a finger landing at this point takes, or nullptr.
    Widget* pick(Vec2 canvas, const Panel* panel) const;
    void endFingers();
    bool holdsAnything() const;
    void updateStick();
    void followPointer(int finger, Vec2 canvas);

    // Marks a call from outside for the observer; nested calls are the router's own.
    class Outside {
    public:
        explicit Outside(const ControlRouter& r) : router_(r), outer_(r.depth_++ == 0) {}
        ~Outside() { --router_.depth_; }
        Outside(const Outside&) = delete;
        Outside& operator=(const Outside&) = delete;
        RouterObserver* observer() const { return outer_ ? router_.observer_ : nullptr; }

    private:
        const ControlRouter& router_;
        bool outer_;
    };

    World& world_;
    RouterObserver* observer_ = nullptr;
    mutable int depth_ = 0;
    std::vector<Hold> buttons_;
    std::vector<Hold> keys_;
    std::array<Finger, kMouse + 1> fingers_{};
    int stickFinger_ = -1;
    Vec2 fingerStick_{};
    Vec2 deviceStick_{};
    bool panelShown_ = false;
};

}  // namespace engine
