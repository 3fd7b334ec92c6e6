/*
 * Turns SDL events into calls on a ControlRouter and into request flags that the caller collects
 * with takeRequests(). handle() sorts events to the keyboard, gamepad, or touch and mouse code.
 * Bound keys and buttons go through tables filled by bind(), while directions are kept as flags
 * and axes that updateStick() merges into one stick. While suspended, a press can ask to resume
 * but does not reach the router. Losing focus or being suspended clears held input through
 * releaseAll(), so nothing stays down when its release event does not arrive.
 */
#include "engine/backend/sdl/event_translator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {
constexpr float kStickDeadZone = 0.25f;  // of a gamepad stick's travel
constexpr float kTriggerDown = 0.5f;
constexpr float kStickNavigates = 0.5f;  // a push this far moves a panel's focus one step
constexpr uint32_t kKeyboard = ControlRouter::kKeyboard;
constexpr uint32_t kGamepad = ControlRouter::kGamepad;
constexpr uint32_t kTrigger = ControlRouter::kTrigger;
}  // namespace

EventTranslator::EventTranslator(World& world, const InputBindings& bindings)
    : world_(world), router_(world) {
    // kUnbound marks an empty entry, so the tables must be filled with it before bind() writes
    // real indexes; a zero would point at the first binding.
    keyBinding_.fill(kUnbound);
    padBinding_.fill(kUnbound);
    triggerBinding_.fill(kUnbound);
    bind(bindings);
}

// Each binding gets one slot in bound_, and every key, button or trigger it names stores that
// slot's index. An input named by two bindings keeps the later one. An unknown name is logged and
// skipped, and the rest of its binding still works.
void EventTranslator::bind(const InputBindings& bindings) {
    for (const InputBinding& b : bindings) {
        // With kUnbound slots in use, the next index would equal the empty mark and apply() would
        // ignore it, so binding stops here.
        if (bound_.size() == kUnbound) {
            Log::error("input bindings: more than " + std::to_string(kUnbound) + "; \"" + b.action +
                       "\" and those after it are left out");
            return;
        }
        const auto index = static_cast<uint8_t>(bound_.size());
        bound_.push_back({b.does, b.name});
        auto unknown = [&](const char* what, const std::string& name) {
            Log::error("input bindings: \"" + b.action + "\" names " + what + " \"" + name +
                       "\", which is not one; it is left out");
        };
        for (const std::string& key : b.keys) {
            SDL_Scancode code = SDL_GetScancodeFromName(key.c_str());
            if (code == SDL_SCANCODE_UNKNOWN)
                unknown("the key", key);
            else
                keyBinding_[code] = index;
        }
        for (const std::string& pad : b.gamepad) {
            // A name is tried as a button first and as an axis only if that fails. Of the axes
            // only the two triggers are taken; a stick axis is reported as unknown.
            if (SDL_GameControllerButton button =
                    SDL_GameControllerGetButtonFromString(pad.c_str());
                button != SDL_CONTROLLER_BUTTON_INVALID)
                padBinding_[static_cast<size_t>(button)] = index;
            else if (SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(pad.c_str());
                     axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                triggerBinding_[0] = index;
            else if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                triggerBinding_[1] = index;
            else
                unknown("the gamepad button or trigger", pad);
        }
    }
}

// Passes a press or release to the router in the form its binding asks for. The source keeps
// keyboard, gamepad buttons and triggers apart, so that removing a gamepad can release its holds
// without touching the keyboard's.
void EventTranslator::apply(uint8_t bound, uint32_t source, bool down) {
    if (bound == kUnbound) return;
    const Bound& b = bound_[bound];
    switch (b.does) {
        case InputBinding::Does::HoldButton:
            router_.holdButton(b.name, source, down);
            return;
        case InputBinding::Does::HoldKey:
            router_.holdKey(b.name, source, down);
            return;
        case InputBinding::Does::Control:
            router_.control(b.name, source, down);
            return;
    }
}

EventTranslator::~EventTranslator() {
    for (SDL_GameController* pad : pads_)
        if (pad) SDL_GameControllerClose(pad);
}

// Hands over the flags gathered since the last call and clears them, so each request is seen once;
// repeated events of one kind merge into a single flag.
EventTranslator::Requests EventTranslator::takeRequests() {
    Requests r = requests_;
    requests_ = {};
    return r;
}

ControlsView EventTranslator::controls() const {
    ControlsView v;
    v.hidden = gamepadInUse_ || suspended_;
    v.stickActive = router_.stickActive();
    v.stickCentre = router_.stickCentre();
    return v;
}

// Fingers lose their slots here, so a finger still on the glass is ignored until it goes down
// again. updateStick() comes last because it reads the cleared values and sends the router a zero
// stick.
void EventTranslator::releaseAll() {
    fingers_ = {};
    router_.releaseAll();
    keyLeft_ = keyRight_ = keyUp_ = keyDown_ = false;
    padLeft_ = padRight_ = padUp_ = padDown_ = false;
    padX_ = padY_ = triggerL_ = triggerR_ = 0;
    updateStick();
}

void EventTranslator::setSuspended(bool suspended) {
    if (suspended && !suspended_) releaseAll();
    suspended_ = suspended;
}

// ---- keyboard

void EventTranslator::keyboard(const SDL_KeyboardEvent& k, bool down) {
    // Without this, holding a key would repeat its one-time actions, such as the fullscreen
    // request or a panel step.
    if (down && k.repeat) return;
    SDL_Scancode code = k.keysym.scancode;
    // Tested before the suspended check, so fullscreen can be switched in either state.
    if (down && code == SDL_SCANCODE_F11) {
        requests_.fullscreen = true;
        return;
    }
    // Only presses stop here. A release goes on, so a key let go while suspended still clears its
    // flag or hold.
    if (down && suspended_) {
        // The window's card has one button: these press it.
        if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_P || code == SDL_SCANCODE_RETURN ||
            code == SDL_SCANCODE_KP_ENTER || code == SDL_SCANCODE_SPACE)
            requests_.resume = true;
        return;
    }
    if (down && code == SDL_SCANCODE_P) {
        requests_.pause = true;
        return;
    }
    // An open panel is offered the key before the stick and the bindings; Escape asks for a pause
    // only if panelKey() did not take it.
    if (down && router_.panelKey(SDL_GetScancodeName(code))) return;
    if (down && code == SDL_SCANCODE_ESCAPE) {
        requests_.pause = true;
        return;
    }
    switch (code) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            keyLeft_ = down;
            break;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            keyRight_ = down;
            break;
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W:
            keyUp_ = down;
            break;
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S:
            keyDown_ = down;
            break;
        default:
            // The eight direction keys are handled above, so bindings are looked up only for other
            // keys.
            apply(keyBinding_[code], kKeyboard, down);
            return;
    }
    updateStick();
}

// ---- gamepad

void EventTranslator::gamepadButton(uint8_t button, bool down) {
    if (down) gamepadInUse_ = true;
    if (down && suspended_) {
        if (button == SDL_CONTROLLER_BUTTON_START || button == SDL_CONTROLLER_BUTTON_A ||
            button == SDL_CONTROLLER_BUTTON_B)
            requests_.resume = true;
        return;
    }
    if (down && button == SDL_CONTROLLER_BUTTON_START) {
        requests_.pause = true;
        return;
    }
    // Refreshed first, because whether a press drives a panel or the game depends on the answer.
    router_.refreshPanel();
    // With a panel open a press goes no further, so the D-pad does not also move the stick and
    // bound buttons do not fire. Releases skip this block, so a button held since before the panel
    // opened is still let go.
    if (down && router_.panel()) {
        switch (button) {
            case SDL_CONTROLLER_BUTTON_A:
                router_.pressFocused();
                return;
            case SDL_CONTROLLER_BUTTON_B:
                router_.back();
                return;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                router_.navigate({-1, 0});
                return;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                router_.navigate({1, 0});
                return;
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
                router_.navigate({0, 1});
                return;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                router_.navigate({0, -1});
                return;
            default:
                return;
        }
    }
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            padLeft_ = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            padRight_ = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            padUp_ = down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            padDown_ = down;
            break;
        default:
            if (button < padBinding_.size()) apply(padBinding_[button], kGamepad, down);
            return;
    }
    updateStick();
}

void EventTranslator::gamepadAxis(uint8_t axis, int16_t value) {
    // SDL axes run from -32768 to 32767; the lowest would give slightly less than -1, which the
    // clamp prevents.
    float v = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            padX_ = v;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            padY_ = -v;
            break;  // SDL's y points down
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            triggerL_ = v;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            triggerR_ = v;
            break;
        default:
            return;
    }
    // Small drift of a resting stick stays under the dead zone and does not count as using the
    // gamepad.
    if (std::hypot(padX_, padY_) > kStickDeadZone || triggerL_ > kTriggerDown ||
        triggerR_ > kTriggerDown)
        gamepadInUse_ = true;
    // The axis values are stored before this return, so the first updateStick() after resuming
    // uses the stick's latest position.
    if (suspended_) return;
    router_.refreshPanel();
    if (router_.panel()) {
        // One step of the focus per push of the stick.
        bool pushed = std::max(std::abs(padX_), std::abs(padY_)) > kStickNavigates;
        // Fires only on the change from rest to pushed: the stick must come back to 0.5 or less
        // before it can step again. The larger axis picks the direction, x on a tie, so (0.8, 0.6)
        // moves right.
        if (pushed && !padNavigated_)
            router_.navigate(std::abs(padX_) >= std::abs(padY_)
                                 ? Vec2{padX_ > 0 ? 1.0f : -1.0f, 0}
                                 : Vec2{0, padY_ > 0 ? 1.0f : -1.0f});
        padNavigated_ = pushed;
    }
    const bool left = triggerL_ > kTriggerDown, right = triggerR_ > kTriggerDown;
    // Triggers sharing a binding are joined into one state. Separate calls with left held and
    // right idle would send a press and then a release for the same source.
    if (triggerBinding_[0] == triggerBinding_[1]) {
        apply(triggerBinding_[0], kTrigger, left || right);
    } else {
        apply(triggerBinding_[0], kTrigger, left);
        apply(triggerBinding_[1], kTrigger, right);
    }
    updateStick();
}

// Picks one device for the stick: the analog stick past its dead zone, then the D-pad, then the
// keyboard. Opposite directions cancel, as left and right together give 1 - 1 = 0; on the D-pad
// that zero still wins over the keyboard.
void EventTranslator::updateStick() {
    Vec2 s;
    if (std::hypot(padX_, padY_) > kStickDeadZone) {
        s = {padX_, padY_};
    } else if (padLeft_ || padRight_ || padUp_ || padDown_) {
        s = {static_cast<float>(padRight_) - static_cast<float>(padLeft_),
             static_cast<float>(padUp_) - static_cast<float>(padDown_)};
    } else {
        s = {static_cast<float>(keyRight_) - static_cast<float>(keyLeft_),
             static_cast<float>(keyUp_) - static_cast<float>(keyDown_)};
    }
    router_.setDeviceStick(s);
}

// ---- touch and mouse

Vec2 EventTranslator::touchToScreen(float nx, float ny) const {
    // SDL gives touches as fractions of the window with y down, while the screen has y up: at 1280
    // by 720, (0.25, 0.25) becomes (320, 540).
    Vec2 s = world_.services().screen().size();
    return {nx * s.x, (1 - ny) * s.y};
}

Vec2 EventTranslator::mouseToScreen(int x, int y) const {
    Vec2 s = world_.services().screen().size();
    // The scale is applied before y is flipped: with a scale of 2 and a height of 1440, (100, 50)
    // becomes (200, 1340).
    return {static_cast<float>(x) * pointScale_.x, s.y - static_cast<float>(y) * pointScale_.y};
}

Vec2 EventTranslator::toCanvas(Vec2 screen) const {
    return canvasMapping(world_.services().screen().size()).toCanvas(screen);
}

// Maps an SDL finger id to the small slot number the router is given. Known ids are searched
// first, so one finger cannot hold two slots; -1 means the id is unknown or, when assigning, that
// all slots are taken.
int EventTranslator::fingerIndex(SDL_FingerID id, bool assign) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].used && fingers_[i].id == id) return static_cast<int>(i);
    if (!assign) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i].used) {
            fingers_[i] = {true, id};
            return static_cast<int>(i);
        }
    return -1;  // more fingers than the router tracks
}

// Shared by touches and the left mouse button. Even a press on the bars ends gamepad use, but only
// one on the canvas can resume or reach the router.
void EventTranslator::fingerDown(int finger, Vec2 screen) {
    Vec2 p = toCanvas(screen);
    gamepadInUse_ = false;
    if (!onCanvas(p)) return;  // the letterbox bars
    if (suspended_) {
        requests_.resume = true;
        return;
    }
    router_.fingerDown(finger, p);
}

// ---- the events

void EventTranslator::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            requests_.quit = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            requests_.pause = true;
            // Keys and fingers may be lifted while the app is away, with no event here, so
            // everything is let go now.
            releaseAll();
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    requests_.pause = true;
                    releaseAll();
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    requests_.resized = true;
                    return;
                case SDL_WINDOWEVENT_LEAVE:
                    world_.input().clearPointer();
                    return;
                default:
                    return;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyboard(e.key, e.type == SDL_KEYDOWN);
            return;
        case SDL_CONTROLLERDEVICEADDED:
            for (SDL_GameController*& pad : pads_)
                if (!pad) {
                    // Here which is a device index, but in the removal event it is an instance id,
                    // hence the different lookup there. With every slot full, a new controller is
                    // not opened.
                    pad = SDL_GameControllerOpen(e.cdevice.which);
                    break;
                }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (SDL_GameController*& pad : pads_)
                if (pad &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which) {
                    SDL_GameControllerClose(pad);
                    pad = nullptr;
                }
            // Open gamepads share one set of flags and axes, so removing one clears the state for
            // all; otherwise what it held would stay down.
            router_.releaseSource(kGamepad | kTrigger);
            padLeft_ = padRight_ = padUp_ = padDown_ = false;
            padX_ = padY_ = triggerL_ = triggerR_ = 0;
            gamepadInUse_ = false;
            updateStick();
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            gamepadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return;
        case SDL_CONTROLLERAXISMOTION:
            gamepadAxis(e.caxis.axis, e.caxis.value);
            return;
        case SDL_FINGERDOWN:
            if (fingerIndex(e.tfinger.fingerId, false) >= 0) return;  // a repeated down
            if (int f = fingerIndex(e.tfinger.fingerId, true); f >= 0)
                fingerDown(f, touchToScreen(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERMOTION:
            if (int f = fingerIndex(e.tfinger.fingerId, false); f >= 0)
                router_.fingerMove(f, toCanvas(touchToScreen(e.tfinger.x, e.tfinger.y)));
            return;
        case SDL_FINGERUP:
            if (int f = fingerIndex(e.tfinger.fingerId, false); f >= 0) {
                // The slot is freed even while suspended, or it would stay taken after the finger
                // has gone.
                fingers_[static_cast<size_t>(f)] = {};
                if (!suspended_)
                    router_.fingerUp(f, toCanvas(touchToScreen(e.tfinger.x, e.tfinger.y)));
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can repeat touches as mouse events; those are dropped because the finger events
            // already cover them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                fingerDown(ControlRouter::kMouse, mouseToScreen(e.button.x, e.button.y));
            else if (!suspended_)
                router_.fingerUp(ControlRouter::kMouse,
                                 toCanvas(mouseToScreen(e.button.x, e.button.y)));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            router_.fingerMove(ControlRouter::kMouse,
                               toCanvas(mouseToScreen(e.motion.x, e.motion.y)));
            return;
        default:
            return;
    }
}

}  // namespace engine
