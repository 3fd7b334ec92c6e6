#pragma once
// Turns SDL's events into the game's input state (engine/input/input.h) and drives
// the on-screen controls. It works on events alone, with no window, so tests feed it
// made-up events.
//
// Touch and the mouse go to the control router (engine/ui/control_router.h), which
// decides which control each finger takes; this gives every SDL finger an index of its
// own there, and the mouse the router's mouse finger. The mouse events SDL makes up
// from touches are ignored.
//
// Keyboard: arrows or WASD steer; Escape or P ask to pause; F11 asks for fullscreen.
// Gamepad (SDL's game-controller API): the left stick or the d-pad steers; Start asks
// to pause. While a gamepad is in use the on-screen controls hide. Every other key,
// gamepad button and trigger does what the game's table (engine/input/bindings.h)
// says; a name in it that SDL does not know is reported once and left out.
// While a full-screen panel is shown (panel.h) keys and the gamepad work its focus:
// arrows, WASD, the d-pad or the left stick move it, Return, Space or A press the
// focused button, Escape or B press its back button; P and Start still pause.
// While suspended (the window's pause card, the placeholder advert) Escape, P,
// Return, Space, a tap, Start, A or B ask to resume.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/renderer.h"
#include "engine/core/math.h"
#include "engine/input/bindings.h"
#include "engine/ui/control_router.h"

namespace engine {

class World;

class EventTranslator {
public:
    EventTranslator(World& world, const InputBindings& bindings);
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
    // The routing of fingers and controls this feeds; scripted input shares it.
    ControlRouter& router() { return router_; }

private:
    struct FingerSlot {
        bool used = false;
        SDL_FingerID id = 0;
    };

    // A binding of the table, its names looked up once.
    struct Bound {
        InputBinding::Does does;
        std::string name;
    };
    static constexpr uint8_t kUnbound = 0xFF;

    void bind(const InputBindings& bindings);
    void apply(uint8_t bound, uint32_t source, bool down);
    void keyboard(const SDL_KeyboardEvent& k, bool down);
    void gamepadButton(uint8_t button, bool down);
    void gamepadAxis(uint8_t axis, int16_t value);
    // The router's finger for an SDL finger, given one on the way down; -1 if none.
    int fingerIndex(SDL_FingerID id, bool assign);
    void fingerDown(int finger, Vec2 screen);
    void updateStick();
    Vec2 touchToScreen(float nx, float ny) const;
    Vec2 mouseToScreen(int x, int y) const;
    Vec2 toCanvas(Vec2 screen) const;

    World& world_;
    ControlRouter router_;
    Vec2 pointScale_{1, 1};
    bool suspended_ = false;
    bool gamepadInUse_ = false;
    Requests requests_;
    std::array<FingerSlot, ControlRouter::kFingers> fingers_{};
    bool padNavigated_ = false;  // the left stick moved the panel's focus and is not back yet
    bool keyLeft_ = false, keyRight_ = false, keyUp_ = false, keyDown_ = false;
    bool padLeft_ = false, padRight_ = false, padUp_ = false, padDown_ = false;
    float padX_ = 0, padY_ = 0;
    float triggerL_ = 0, triggerR_ = 0;
    std::array<SDL_GameController*, 4> pads_{};
    std::vector<Bound> bound_;
    std::array<uint8_t, SDL_NUM_SCANCODES> keyBinding_{};
    std::array<uint8_t, SDL_CONTROLLER_BUTTON_MAX> padBinding_{};
    std::array<uint8_t, 2> triggerBinding_{};  // left, right
};

}  // namespace engine
