/*
 * Tests canvas points against widget rectangles. widgetAt scans the shown widgets for the top one
 * and pointerOverUi asks only whether it found any, while pointerOverObject looks through a single
 * object's components.
 */
#include "engine/ui/pointer.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {
bool covers(const Widget& w, Vec2 p) {
    if (!w.isActiveAndEnabled() || !w.onCanvas()) return false;
    Rect r = w.canvasRect();
    // The edges count as inside, so a point on the border between two touching widgets is over
    // both.
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}
}  // namespace

bool pointerOverUi(const World& world, Vec2 canvasPoint) {
    return widgetAt(world, canvasPoint) != nullptr;
}

bool pointerOverObject(const GameObject& object, Vec2 canvasPoint) {
    // Another widget drawn on top does not matter here, unlike in widgetAt.
    for (const auto& c : object.components())
        if (auto* w = dynamic_cast<const Widget*>(c.get()); w && covers(*w, canvasPoint))
            return true;
    return false;
}

Widget* widgetAt(const World& world, Vec2 canvasPoint, const GameObject* within) {
    // The >= lets the later of equal orders win: 0, 2, 2 gives the third.
    Widget* top = nullptr;
    for (Widget* w : world.shown<Widget>())
        if (covers(*w, canvasPoint))
            if (!within || isWithin(w->gameObject(), *within))
                if (!top || w->sortingOrder >= top->sortingOrder) top = w;
    return top;
}

bool isWithin(const GameObject& object, const GameObject& root) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

}  // namespace engine
