#pragma once
// Turns SDL's events into the game's input state (engine/input/input.h) and drives
// the on-screen controls. It works on events alone, with no window, so tests feed it
// made-up events.
//
// Touch: each finger is tracked on its own, so steering and jumping at once works.
// A finger that lands on or near a control keeps it until it lifts: the joystick
// (a floating stick centred where the thumb landed, within a zone larger than the
// drawn stick), a TouchButton (held), a control Button (on_screen_controls.h:
// pressed when the finger lands) or any other Button (pressed when the finger lifts
// over it). Touches in the letterbox bars do nothing. The mouse acts as one more
// finger; the mouse events SDL makes up from touches are ignored.
//
// Keyboard: arrows or WASD steer; Space holds "jumpButton" and "Jump"; Left Shift
// holds "Fire3"; C works the dash control; Z and X are the keys "Z" and "X";
// Escape or P ask to pause; F11 asks for fullscreen.
// Gamepad (SDL's game-controller API): the left stick or the d-pad steers; A jumps;
// X fires (the key "Z"); B dashes; Y is the key "X"; a shoulder or trigger holds
// "Fire3"; Start asks to pause. While a gamepad is in use the on-screen controls hide.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/renderer.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class World;
class Widget;

class EventTranslator {
public:
    explicit EventTranslator(World& world);
    ~EventTranslator();
    EventTranslator(const EventTranslator&) = delete;
    EventTranslator& operator=(const EventTranslator&) = delete;

    // Window points to screen pixels, for high-density screens (1 by default).
    void setPointScale(Vec2 scale) { pointScale_ = scale; }

    // Call in the world's frame-start hook, so that the frame sees its edges.
    void handle(const SDL_Event& e);

    // While suspended (paused, an advert on screen) nothing drives the game: held
    // controls are let go, and a pause key or a tap only asks to resume.
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }
    // Lets go of everything held (focus lost: the key-up events will never come).
    void releaseAll();

    // What the app is asked to do; reading clears them.
    struct Requests {
        bool pause = false;       // a pause key, focus lost, the app sent to the background
        bool resume = false;      // while suspended: a pause key or a tap
        bool fullscreen = false;  // F11
        bool quit = false;        // the window was closed
        bool resized = false;     // the window changed size
    };
    Requests takeRequests();

    bool gamepadInUse() const { return gamepadInUse_; }
    ControlsView controls() const;

private:
    enum Source : uint32_t { kKeyboard = 1, kGamepad = 2, kFirstFinger = 4, kTrigger = 1u << 31 };
    struct Hold {
        std::string name;
        uint32_t sources = 0;
    };
    enum class Grip { None, Stick, Held, Tap };
    struct Finger {
        bool used = false;
        bool mouse = false;
        SDL_FingerID id = 0;
        Grip grip = Grip::None;
        Ref<Widget> widget;
        Vec2 start{};  // canvas point where it landed
    };

    void hold(std::vector<Hold>& table, std::string_view name, uint32_t source, bool down);
    void releaseSource(uint32_t source);
    void keyboard(const SDL_KeyboardEvent& k, bool down);
    void gamepadButton(uint8_t button, bool down);
    void gamepadAxis(uint8_t axis, int16_t value);
    void fingerDown(bool mouse, SDL_FingerID id, Vec2 screen);
    void fingerMove(bool mouse, SDL_FingerID id, Vec2 screen);
    void fingerUp(bool mouse, SDL_FingerID id, Vec2 screen);
    Finger* findFinger(bool mouse, SDL_FingerID id);
    // The control a finger landing at this canvas point takes, or nullptr.
    Widget* pick(Vec2 canvas) const;
    void control(std::string_view name, uint32_t source, bool down);
    void updateStick();
    Vec2 touchToScreen(float nx, float ny) const;
    Vec2 mouseToScreen(int x, int y) const;
    Vec2 toCanvas(Vec2 screen) const;
    uint32_t fingerBit(const Finger& f) const;

    World& world_;
    Vec2 pointScale_{1, 1};
    bool suspended_ = false;
    bool gamepadInUse_ = false;
    Requests requests_;
    std::vector<Hold> buttons_;
    std::vector<Hold> keys_;
    std::array<Finger, 11> fingers_{};  // ten fingers and the mouse
    int stickFinger_ = -1;
    Vec2 fingerStick_{};
    bool keyLeft_ = false, keyRight_ = false, keyUp_ = false, keyDown_ = false;
    bool padLeft_ = false, padRight_ = false, padUp_ = false, padDown_ = false;
    float padX_ = 0, padY_ = 0;
    float triggerL_ = 0, triggerR_ = 0;
    std::array<SDL_GameController*, 4> pads_{};
};

}  // namespace engine
