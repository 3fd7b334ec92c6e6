/*
 * Turns fingers, mouse, keys and pad into clicks on widgets and into named holds and a stick
 * position in the world's Input. A finger chooses its widget and grip as it lands, and the grip
 * decides what moving and lifting do. Held names carry one bit per source, and Input hears only
 * the first press and the last release. Presses check for a full-screen panel first, because its
 * arrival drops all fingers and holds and narrows what can be touched.
 */
#include "engine/ui/control_router.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer.h"
#include "engine/ui/touch_button.h"

namespace engine {

namespace {

bool isControl(const Widget& w) {
    return dynamic_cast<const Button*>(&w) || dynamic_cast<const Joystick*>(&w) ||
           dynamic_cast<const TouchButton*>(&w);
}

// Only a Button can refuse through a flag of its own; a Joystick or TouchButton needs just to be
// shown and on the canvas.
bool interactive(const Widget& w) {
    if (!w.isActiveAndEnabled() || !w.onCanvas() || !isControl(w)) return false;
    auto* b = dynamic_cast<const Button*>(&w);
    return !b || b->interactable;
}

// The first shown control on the object, interactable or not, or nullptr.
Widget* controlOn(const GameObject& o) {
    for (const auto& c : o.components())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->isActiveAndEnabled() && isControl(*w))
            return w;
    return nullptr;
}

bool inside(Rect r, Vec2 p, float margin) {
    return p.x >= r.x - margin && p.x <= r.x + r.w + margin && p.y >= r.y - margin &&
           p.y <= r.y + r.h + margin;
}

// How far beyond its drawing a control still takes a finger, in canvas pixels: the
// stick's zone is wide (a thumb lands roughly), buttons get a thumb's margin.
float reach(const Widget& w) {
    // A 200x200 stick takes a finger up to 150 beyond its edges. A 200x60 button gets the minimum
    // of 24, since 0.3 of 60 is 18; a 100x100 one gets 30.
    Rect r = w.canvasRect();
    if (dynamic_cast<const Joystick*>(&w)) return std::max(r.w, r.h) * 0.75f;
    return std::max(24.0f, std::min(r.w, r.h) * 0.3f);
}

Vec2 centre(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace

ControlRouter::ControlRouter(World& world) : world_(world) {
    buttons_.reserve(16);
    keys_.reserve(16);
}

// ---- holds

void ControlRouter::hold(std::vector<Hold>& table, std::string_view name, uint32_t source,
                         bool down) {
    if (name.empty()) return;
    if (down && panelShown_) return;  // the panel has the controls
    auto it =
        std::find_if(table.begin(), table.end(), [&](const Hold& h) { return h.name == name; });
    if (it == table.end()) {
        // Releasing a name that was never held adds no row. Rows stay once made, with no sources,
        // and are reused by the next press.
        if (!down) return;
        table.push_back({std::string(name), 0});
        it = table.end() - 1;
    }
    bool was = it->sources != 0;
    // With the keyboard (1) and finger 0 (16) both on a name, sources is 17. Letting the key go
    // leaves 16, still held, so Input is told nothing.
    it->sources = down ? it->sources | source : it->sources & ~source;
    bool now = it->sources != 0;
    if (was == now) return;
    Input& in = world_.input();
    // The table's address tells keys from buttons, so callers must pass the member itself and not
    // a copy.
    if (&table == &keys_)
        in.setKey(it->name, now);
    else
        in.setButton(it->name, now);
}

void ControlRouter::holdButton(std::string_view name, uint32_t source, bool down) {
    // Outside counts nesting: when control() or a finger calls this, observer() is null and the
    // outer call alone is reported.
    Outside outside(*this);
    if (RouterObserver* o = outside.observer())
        o->hold(RouterObserver::Hold::Button, name, source, down);
    hold(buttons_, name, source, down);
    // The second name is held under the same source bit, so releaseSource() frees both together.
    if (const ScreenControl* c = world_.input().screenControl(name); c && !c->alsoHolds.empty())
        hold(buttons_, c->alsoHolds, source, down);
}

void ControlRouter::holdKey(std::string_view name, uint32_t source, bool down) {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer())
        o->hold(RouterObserver::Hold::Key, name, source, down);
    hold(keys_, name, source, down);
}

void ControlRouter::control(std::string_view name, uint32_t source, bool down) {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer())
        o->hold(RouterObserver::Hold::Control, name, source, down);
    holdButton(name, source, down);
    // The click belongs to the way down only, and a shown panel blocks it just as hold() blocks
    // the press.
    if (!down || panelShown_) return;
    GameObject* o = world_.find(name);
    if (!o) o = world_.find(capitalised(name));  // a key press, not a frame: a string is fine
    if (o) clickObject(*o);
}

void ControlRouter::releaseSource(uint32_t source) {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->releaseSource(source);
    // hold() is given a view of the row's own name. That holds up because a release never adds a
    // row, so the table does not move.
    for (auto* table : {&buttons_, &keys_})
        for (size_t i = 0; i < table->size(); ++i)
            if ((*table)[i].sources & source) hold(*table, (*table)[i].name, source, false);
}

void ControlRouter::releaseAll() {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->releaseAll();
    endFingers();
    deviceStick_ = {};
    releaseSource(~0u);
    updateStick();
}

// Forgets the fingers but not the buttons they hold; both callers follow with releaseSource(~0u)
// for those. A later lift finds its finger not down and clicks nothing.
void ControlRouter::endFingers() {
    for (Finger& f : fingers_) f = {};
    stickFinger_ = -1;
    fingerStick_ = {};
}

// ---- steering

void ControlRouter::setDeviceStick(Vec2 stick) {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->deviceStick(stick);
    deviceStick_ = stick;
    updateStick();
}

void ControlRouter::updateStick() {
    // A panel forces the stick to rest, then a steering finger wins over the device. The device's
    // value is kept meanwhile, so a pad still pushed over steers again once the panel or finger is
    // gone.
    Vec2 s = panelShown_ ? Vec2{} : stickFinger_ >= 0 ? fingerStick_ : deviceStick_;
    world_.input().setJoystick(s.x, s.y);
}

Vec2 ControlRouter::stickCentre() const {
    return stickFinger_ >= 0 ? fingers_[static_cast<size_t>(stickFinger_)].start : Vec2{};
}

// ---- full-screen panels

Panel* ControlRouter::panel() const { return fullScreenPanel(world_); }

void ControlRouter::update() {
    // Idle, with no panel up, a panel coming has nothing to take: the next press
    // looks for it.
    if (!panelShown_ && !holdsAnything()) return;
    refreshPanel();
}

bool ControlRouter::holdsAnything() const {
    if (deviceStick_.x != 0 || deviceStick_.y != 0) return true;
    for (const Finger& f : fingers_)
        if (f.down) return true;
    for (const auto* table : {&buttons_, &keys_})
        for (const Hold& h : *table)
            if (h.sources) return true;
    return false;
}

void ControlRouter::refreshPanel() {
    bool shown = panel() != nullptr;
    if (shown == panelShown_) return;
    if (shown) {
        // Whatever the fingers, keys and pad hold is let go; a finger down now lifts
        // without pressing anything.
        endFingers();
        releaseSource(~0u);
    }
    panelShown_ = shown;
    // Must come after the flag changes, since updateStick() reads it to choose between rest and
    // steering.
    updateStick();
}

bool ControlRouter::panelKey(std::string_view key) {
    Outside outside(*this);
    // Refreshed before the report, so the observer hears whether the panel takes this key as of
    // now.
    refreshPanel();
    if (RouterObserver* o = outside.observer()) o->panelKey(key, panelShown_);
    if (!panelShown_) return false;
    if (key == "Left" || key == "A") {
        navigate({-1, 0});
    } else if (key == "Right" || key == "D") {
        navigate({1, 0});
    } else if (key == "Up" || key == "W") {
        navigate({0, 1});
    } else if (key == "Down" || key == "S") {
        navigate({0, -1});
    } else if (key == "Return" || key == "Keypad Enter" || key == "Space") {
        pressFocused();
    } else if (key == "Escape") {
        back();
    }
    // Keys with no meaning here are swallowed too, so none reaches the game behind the panel.
    return true;
}

void ControlRouter::navigate(Vec2 direction) {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->navigate(direction);
    Panel* p = panel();
    if (!p) return;
    Button* from = p->focusedButton();
    // Without a focused button there is no point to measure from, so the focus stays unset.
    if (!from) return;
    Vec2 origin = centre(from->canvasRect());
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : world_.shown<Button>()) {
        if (b == from || !b->isActiveAndEnabled() || !b->interactable || !p->holds(*b)) continue;
        Vec2 d = centre(b->canvasRect()) - origin;
        float along = d.x * direction.x + d.y * direction.y;
        // Drops buttons behind or exactly level with the focused one; they do not lie in the
        // direction asked for.
        if (along <= 0) continue;
        // Straight ahead beats off to the side.
        float score = along + 2 * std::abs(d.x * direction.y - d.y * direction.x);
        // The lowest score wins, and the first found wins a tie. Going right, a button 100 ahead
        // and 40 to the side scores 100 + 2 * 40 = 180 and loses to one 150 straight ahead.
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    if (best) p->focus(*best);
}

void ControlRouter::pressFocused() {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->pressFocused();
    if (Panel* p = panel())
        if (Button* b = p->focusedButton()) clickObject(b->gameObject());
}

void ControlRouter::back() {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->back();
    if (Panel* p = panel())
        if (Button* b = p->backButton.get(); b && b->isActiveAndEnabled())
            clickObject(b->gameObject());
}

// ---- fingers

bool ControlRouter::fingerIsDown(int finger) const {
    return validFinger(finger) && fingers_[static_cast<size_t>(finger)].down;
}

int ControlRouter::freeFinger() const {
    for (int i = 0; i < kFingers; ++i)
        if (!fingers_[static_cast<size_t>(i)].down) return i;
    return -1;
}

void ControlRouter::followPointer(int finger, Vec2 canvas) {
    if (finger == kMouse) {
        world_.input().setPointer(canvas);
        return;
    }
    // The touch with the lowest index that is down owns the pointer. The loop stops at it, so
    // other fingers move nothing. fingerDown() marks its finger down first, or a lone finger would
    // not find itself.
    for (int i = 0; i < kFingers; ++i)
        if (fingers_[static_cast<size_t>(i)].down) {
            if (i == finger) world_.input().setPointer(canvas);
            return;
        }
}

Widget* ControlRouter::pick(Vec2 p, const Panel* panel) const {
    const GameObject* within = panel ? &panel->gameObject() : nullptr;
    Widget* top = widgetAt(world_, p, within);
    if (top && interactive(*top)) return top;
    // A label or icon passes the press to the nearest control it is drawn on (none
    // when that one is not interactable).
    for (const GameObject* o = top ? &top->gameObject() : nullptr; o; o = o->parent()) {
        // The nearest parent with a control settles it: if that one refuses, the press is dropped
        // and not passed further up or to a neighbour.
        if (Widget* c = controlOn(*o)) return interactive(*c) ? c : nullptr;
        // The climb ends at the panel's own object, so a control that contains the panel cannot
        // take the press.
        if (o == within) break;
    }
    // Nothing clickable under the finger: the nearest control whose reach it is in.
    // Something not clickable on top (a bar of the HUD, a dimmed card) blocks only what
    // is drawn below it.
    int blockOrder = top ? top->sortingOrder : INT_MIN;
    Widget* best = nullptr;
    float bestDist = 0;
    for (Widget* w : world_.shown<Widget>()) {
        if (!interactive(*w) || w->sortingOrder < blockOrder) continue;
        if (within && !isWithin(w->gameObject(), *within)) continue;
        Rect r = w->canvasRect();
        if (!inside(r, p, reach(*w))) continue;
        Vec2 d = p - centre(r);
        float dist = d.length();
        // A higher sorting order beats a shorter distance; distance to the centre decides only
        // between equals.
        if (!best || w->sortingOrder > best->sortingOrder ||
            (w->sortingOrder == best->sortingOrder && dist < bestDist)) {
            best = w;
            bestDist = dist;
        }
    }
    return best;
}

void ControlRouter::fingerDown(int finger, Vec2 p) {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->finger(finger, RouterObserver::Phase::Down, p);
    if (!validFinger(finger) || !onCanvas(p)) return;  // the letterbox bars
    refreshPanel();
    Finger& f = fingers_[static_cast<size_t>(finger)];
    // Keeps the first landing's grip and start point, which a second down would otherwise
    // overwrite.
    if (f.down) return;  // a repeated down without an up
    f = {};
    f.down = true;
    f.start = p;
    followPointer(finger, p);

    const Panel* shownPanel = panel();
    Widget* w = pick(p, shownPanel);
    if (!w) return;
    f.widget = w;
    if (dynamic_cast<Joystick*>(w)) {
        // The second thumb stays down with no grip, so its moves do not steer and its lift clicks
        // nothing.
        if (stickFinger_ >= 0) return;  // one thumb steers
        f.grip = Grip::Stick;
        stickFinger_ = finger;
        // Starts at rest: the landing point is the stick's centre, and a device stick pushed over
        // stops counting from here.
        fingerStick_ = {};
        updateStick();
    } else if (auto* tb = dynamic_cast<TouchButton*>(w)) {
        f.grip = Grip::Held;
        holdButton(tb->buttonName, fingerBit(finger), true);
    } else if (!shownPanel && controlButton(w->gameObject())) {
        // Held rather than Tap, because the click happens now; a Tap would click again on lifting.
        f.grip = Grip::Held;
        clickObject(w->gameObject());
    } else {
        f.grip = Grip::Tap;
    }
}

void ControlRouter::fingerMove(int finger, Vec2 p) {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->finger(finger, RouterObserver::Phase::Move, p);
    if (!fingerIsDown(finger)) {
        if (finger == kMouse) world_.input().setPointer(p);  // hovering
        return;
    }
    followPointer(finger, p);
    const Finger& f = fingers_[static_cast<size_t>(finger)];
    if (f.grip != Grip::Stick) return;
    auto* stick = dynamic_cast<Joystick*>(f.widget.get());
    // If the stick widget has gone mid-drag, a 200x200 area stands in, and the finger keeps
    // steering with a radius of 100.
    Rect r = stick ? stick->canvasRect() : Rect{0, 0, 200, 200};
    float radius = std::max(1.0f, std::min(r.w, r.h) / 2);
    Vec2 d = (p - f.start) * (1 / radius);
    float len = d.length();
    // Capped at length 1 with the direction kept. At radius 100, a drag of 50 to the right gives
    // (0.5, 0) and one of 300 gives (1, 0).
    fingerStick_ = len > 1 ? d * (1 / len) : d;
    updateStick();
}

void ControlRouter::fingerUp(int finger, Vec2 p) {
    Outside outside(*this);
    if (RouterObserver* o = outside.observer()) o->finger(finger, RouterObserver::Phase::Up, p);
    if (!validFinger(finger)) return;
    if (finger == kMouse) world_.input().setPointer(p);
    // A panel that appeared since the last event clears this finger here, so the lift below does
    // nothing.
    refreshPanel();
    Finger& f = fingers_[static_cast<size_t>(finger)];
    if (f.down) {
        // Copied and cleared before acting, so whatever the click sets off already sees this
        // finger as up.
        Finger done = f;
        f = {};
        if (done.grip == Grip::Stick) {
            stickFinger_ = -1;
            fingerStick_ = {};
            updateStick();
        } else if (done.grip == Grip::Held) {
            releaseSource(fingerBit(finger));
        } else if (done.grip == Grip::Tap) {
            Widget* w = done.widget.get();
            const Panel* shownPanel = panel();
            // Checked afresh, because since landing the widget may have been hidden or disabled,
            // the finger may have slid away, or a panel may now exclude it.
            if (w && interactive(*w) && inside(w->canvasRect(), p, reach(*w)) &&
                (!shownPanel || shownPanel->holds(*w)))
                clickObject(w->gameObject());
        }
    }
    // The pointer goes only when the last touch lifts. The mouse is left out of both tests, as it
    // still points somewhere with its button up.
    if (finger != kMouse && std::none_of(fingers_.begin(), fingers_.begin() + kFingers,
                                         [](const Finger& o) { return o.down; }))
        world_.input().clearPointer();
}

}  // namespace engine
