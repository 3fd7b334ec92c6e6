#include "engine/backend/sdl/event_translator.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/backend/sdl/on_screen_controls.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer.h"
#include "engine/ui/touch_button.h"

namespace engine {

namespace {
constexpr float kStickDeadZone = 0.25f;  // of a gamepad stick's travel
constexpr float kTriggerDown = 0.5f;

bool interactive(const Widget& w) {
    if (!w.isActiveAndEnabled() || !w.onCanvas()) return false;
    if (auto* b = dynamic_cast<const Button*>(&w)) return b->interactable;
    return dynamic_cast<const Joystick*>(&w) || dynamic_cast<const TouchButton*>(&w);
}

bool inside(Rect r, Vec2 p, float margin) {
    return p.x >= r.x - margin && p.x <= r.x + r.w + margin && p.y >= r.y - margin &&
           p.y <= r.y + r.h + margin;
}

// How far beyond its drawing a control still takes a finger, in canvas pixels: the
// stick's zone is wide (a thumb lands roughly), buttons get a thumb's margin.
float reach(const Widget& w) {
    Rect r = w.canvasRect();
    if (dynamic_cast<const Joystick*>(&w)) return std::max(r.w, r.h) * 0.75f;
    return std::max(24.0f, std::min(r.w, r.h) * 0.3f);
}
}  // namespace

EventTranslator::EventTranslator(World& world) : world_(world) {
    buttons_.reserve(16);
    keys_.reserve(16);
}

EventTranslator::~EventTranslator() {
    for (SDL_GameController* pad : pads_)
        if (pad) SDL_GameControllerClose(pad);
}

EventTranslator::Requests EventTranslator::takeRequests() {
    Requests r = requests_;
    requests_ = {};
    return r;
}

ControlsView EventTranslator::controls() const {
    ControlsView v;
    v.hidden = gamepadInUse_;
    v.stickActive = stickFinger_ >= 0;
    if (v.stickActive) v.stickCentre = fingers_[static_cast<size_t>(stickFinger_)].start;
    return v;
}

// ---- holds: a button or key is held while any source holds it

void EventTranslator::hold(std::vector<Hold>& table, std::string_view name, uint32_t source,
                           bool down) {
    if (name.empty()) return;
    auto it =
        std::find_if(table.begin(), table.end(), [&](const Hold& h) { return h.name == name; });
    if (it == table.end()) {
        if (!down) return;
        table.push_back({std::string(name), 0});
        it = table.end() - 1;
    }
    bool was = it->sources != 0;
    it->sources = down ? it->sources | source : it->sources & ~source;
    bool now = it->sources != 0;
    if (was == now) return;
    Input& in = world_.input();
    if (&table == &keys_)
        in.setKey(it->name, now);
    else
        in.setButton(it->name, now);
}

void EventTranslator::releaseSource(uint32_t source) {
    for (auto* table : {&buttons_, &keys_})
        for (size_t i = 0; i < table->size(); ++i)
            if ((*table)[i].sources & source) hold(*table, (*table)[i].name, source, false);
}

void EventTranslator::releaseAll() {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        fingers_[i] = {};
    }
    stickFinger_ = -1;
    releaseSource(~0u);
    keyLeft_ = keyRight_ = keyUp_ = keyDown_ = false;
    padLeft_ = padRight_ = padUp_ = padDown_ = false;
    padX_ = padY_ = triggerL_ = triggerR_ = 0;
    updateStick();
}

void EventTranslator::setSuspended(bool suspended) {
    if (suspended && !suspended_) releaseAll();
    suspended_ = suspended;
}

// A named control from the keyboard or gamepad: the buttons of that name are held,
// and a Button on an object of that name is pressed as the key goes down.
void EventTranslator::control(std::string_view name, uint32_t source, bool down) {
    hold(buttons_, name, source, down);
    if (!down) return;
    GameObject* o = world_.find(name);
    if (!o) o = world_.find(capitalised(name));  // a key press, not a frame: a string is fine
    if (o) clickObject(*o);
}

// ---- keyboard

void EventTranslator::keyboard(const SDL_KeyboardEvent& k, bool down) {
    if (down && k.repeat) return;
    SDL_Scancode code = k.keysym.scancode;
    if (down && (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_P)) {
        (suspended_ ? requests_.resume : requests_.pause) = true;
        return;
    }
    if (down && code == SDL_SCANCODE_F11) {
        requests_.fullscreen = true;
        return;
    }
    if (suspended_ && down) return;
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
        case SDL_SCANCODE_SPACE:
            hold(buttons_, kJumpControl, kKeyboard, down);
            hold(buttons_, "Jump", kKeyboard, down);
            return;
        case SDL_SCANCODE_LSHIFT:
            hold(buttons_, "Fire3", kKeyboard, down);
            return;
        case SDL_SCANCODE_C:
            control(kDashControl, kKeyboard, down);
            return;
        case SDL_SCANCODE_Z:
            hold(keys_, "Z", kKeyboard, down);
            return;
        case SDL_SCANCODE_X:
            hold(keys_, "X", kKeyboard, down);
            return;
        default:
            return;
    }
    updateStick();
}

// ---- gamepad

void EventTranslator::gamepadButton(uint8_t button, bool down) {
    if (down) gamepadInUse_ = true;
    if (down && button == SDL_CONTROLLER_BUTTON_START) {
        (suspended_ ? requests_.resume : requests_.pause) = true;
        return;
    }
    if (suspended_ && down) return;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            hold(buttons_, kJumpControl, kGamepad, down);
            hold(buttons_, "Jump", kGamepad, down);
            return;
        case SDL_CONTROLLER_BUTTON_X:
            hold(keys_, "Z", kGamepad, down);
            return;
        case SDL_CONTROLLER_BUTTON_B:
            control(kDashControl, kGamepad, down);
            return;
        case SDL_CONTROLLER_BUTTON_Y:
            hold(keys_, "X", kGamepad, down);
            return;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            hold(buttons_, "Fire3", kGamepad, down);
            return;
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
            return;
    }
    updateStick();
}

void EventTranslator::gamepadAxis(uint8_t axis, int16_t value) {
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
    if (std::hypot(padX_, padY_) > kStickDeadZone || triggerL_ > kTriggerDown ||
        triggerR_ > kTriggerDown)
        gamepadInUse_ = true;
    if (suspended_) return;
    bool trigger = triggerL_ > kTriggerDown || triggerR_ > kTriggerDown;
    hold(buttons_, "Fire3", kTrigger, trigger);
    updateStick();
}

void EventTranslator::updateStick() {
    float h = 0, v = 0;
    if (stickFinger_ >= 0) {
        h = fingerStick_.x;
        v = fingerStick_.y;
    } else if (std::hypot(padX_, padY_) > kStickDeadZone) {
        h = padX_;
        v = padY_;
    } else if (padLeft_ || padRight_ || padUp_ || padDown_) {
        h = static_cast<float>(padRight_) - static_cast<float>(padLeft_);
        v = static_cast<float>(padUp_) - static_cast<float>(padDown_);
    } else {
        h = static_cast<float>(keyRight_) - static_cast<float>(keyLeft_);
        v = static_cast<float>(keyUp_) - static_cast<float>(keyDown_);
    }
    world_.input().setJoystick(h, v);
}

// ---- touch and mouse

Vec2 EventTranslator::touchToScreen(float nx, float ny) const {
    Vec2 s = world_.services().screen().size();
    return {nx * s.x, (1 - ny) * s.y};
}

Vec2 EventTranslator::mouseToScreen(int x, int y) const {
    Vec2 s = world_.services().screen().size();
    return {static_cast<float>(x) * pointScale_.x, s.y - static_cast<float>(y) * pointScale_.y};
}

Vec2 EventTranslator::toCanvas(Vec2 screen) const {
    return canvasMapping(world_.services().screen().size()).toCanvas(screen);
}

uint32_t EventTranslator::fingerBit(const Finger& f) const {
    return kFirstFinger << static_cast<uint32_t>(&f - fingers_.data());
}

EventTranslator::Finger* EventTranslator::findFinger(bool mouse, SDL_FingerID id) {
    for (Finger& f : fingers_)
        if (f.used && f.mouse == mouse && (mouse || f.id == id)) return &f;
    return nullptr;
}

Widget* EventTranslator::pick(Vec2 p) const {
    Widget* top = widgetAt(world_, p);
    if (top && interactive(*top)) return top;
    // Something not interactive on top (a label on its button, a bar of the HUD)
    // blocks only what is drawn below it.
    int blockOrder = top ? top->sortingOrder : INT_MIN;
    Widget* best = nullptr;
    float bestDist = 0;
    for (Component* c : world_.components()) {
        auto* w = dynamic_cast<Widget*>(c);
        if (!w || !interactive(*w) || w->sortingOrder < blockOrder) continue;
        Rect r = w->canvasRect();
        if (!inside(r, p, reach(*w))) continue;
        float dist = std::hypot(p.x - (r.x + r.w / 2), p.y - (r.y + r.h / 2));
        if (!best || w->sortingOrder > best->sortingOrder ||
            (w->sortingOrder == best->sortingOrder && dist < bestDist)) {
            best = w;
            bestDist = dist;
        }
    }
    return best;
}

void EventTranslator::fingerDown(bool mouse, SDL_FingerID id, Vec2 screen) {
    Vec2 p = toCanvas(screen);
    gamepadInUse_ = false;
    bool inCanvas = p.x >= 0 && p.y >= 0 && p.x <= kCanvasSize.x && p.y <= kCanvasSize.y;
    if (!inCanvas) return;  // the letterbox bars
    if (suspended_) {
        requests_.resume = true;
        return;
    }
    if (findFinger(mouse, id)) return;  // a repeated down without an up
    auto slot =
        std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.used; });
    if (slot == fingers_.end()) return;
    Finger& f = *slot;
    f = {};
    f.used = true;
    f.mouse = mouse;
    f.id = id;
    f.start = p;
    bool firstFinger = std::count_if(fingers_.begin(), fingers_.end(),
                                     [](const Finger& o) { return o.used; }) == 1;
    if (mouse || firstFinger) world_.input().setPointer(p);

    Widget* w = pick(p);
    if (!w) return;
    f.widget = w;
    if (dynamic_cast<Joystick*>(w)) {
        if (stickFinger_ >= 0) return;  // one thumb steers
        f.grip = Grip::Stick;
        stickFinger_ = static_cast<int>(&f - fingers_.data());
        fingerStick_ = {};
        updateStick();
    } else if (auto* tb = dynamic_cast<TouchButton*>(w)) {
        f.grip = Grip::Held;
        hold(buttons_, tb->buttonName, fingerBit(f), true);
    } else if (isControlName(w->gameObject().name)) {
        f.grip = Grip::Held;
        clickObject(w->gameObject());
    } else {
        f.grip = Grip::Tap;
    }
}

void EventTranslator::fingerMove(bool mouse, SDL_FingerID id, Vec2 screen) {
    Vec2 p = toCanvas(screen);
    Finger* f = findFinger(mouse, id);
    if (mouse || (f && f == std::find_if(fingers_.begin(), fingers_.end(),
                                         [](const Finger& o) { return o.used; })))
        world_.input().setPointer(p);
    if (!f || f->grip != Grip::Stick) return;
    auto* stick = dynamic_cast<Joystick*>(f->widget.get());
    Rect r = stick ? stick->canvasRect() : Rect{0, 0, 200, 200};
    float radius = std::max(1.0f, std::min(r.w, r.h) / 2);
    Vec2 d = (p - f->start) * (1 / radius);
    float len = d.length();
    fingerStick_ = len > 1 ? d * (1 / len) : d;
    updateStick();
}

void EventTranslator::fingerUp(bool mouse, SDL_FingerID id, Vec2 screen) {
    Vec2 p = toCanvas(screen);
    if (mouse) world_.input().setPointer(p);
    Finger* f = findFinger(mouse, id);
    if (!f) return;
    Finger done = *f;
    *f = {};
    if (done.grip == Grip::Stick) {
        stickFinger_ = -1;
        fingerStick_ = {};
        updateStick();
    } else if (done.grip == Grip::Held) {
        if (auto* tb = dynamic_cast<TouchButton*>(done.widget.get()))
            hold(buttons_, tb->buttonName, fingerBit(*f), false);
        else
            releaseSource(fingerBit(*f));
    } else if (done.grip == Grip::Tap && !suspended_) {
        Widget* w = done.widget.get();
        if (w && interactive(*w) && inside(w->canvasRect(), p, reach(*w)))
            clickObject(w->gameObject());
    }
    if (!mouse && std::none_of(fingers_.begin(), fingers_.end(),
                               [](const Finger& o) { return o.used && !o.mouse; }))
        world_.input().clearPointer();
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
            releaseSource(kGamepad | kTrigger);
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
            fingerDown(false, e.tfinger.fingerId, touchToScreen(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERMOTION:
            fingerMove(false, e.tfinger.fingerId, touchToScreen(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERUP:
            fingerUp(false, e.tfinger.fingerId, touchToScreen(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                fingerDown(true, 0, mouseToScreen(e.button.x, e.button.y));
            else
                fingerUp(true, 0, mouseToScreen(e.button.x, e.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            fingerMove(true, 0, mouseToScreen(e.motion.x, e.motion.y));
            return;
        default:
            return;
    }
}

}  // namespace engine
