/*
 * Picks the panel that takes the screen and the Button its focus is on, both worked out at each
 * call from what the world shows.
 */
#include "engine/ui/panel.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"

namespace engine {

namespace {
bool pressable(const Button& b) { return b.isActiveAndEnabled() && b.interactable; }
}  // namespace

bool Panel::holds(const Widget& widget) const {
    return isWithin(widget.gameObject(), gameObject());
}

void Panel::focus(Button& button) { focus_ = &button; }

void Panel::Close() { gameObject().setActive(false); }

Button* Panel::focusedButton() const {
    // A remembered Button that is hidden or not interactable is passed over but not forgotten, so
    // it regains the focus once it qualifies again.
    if (Button* b = focus_.get(); b && pressable(*b) && holds(*b)) return b;
    for (Button* b : world().shown<Button>())
        if (pressable(*b) && holds(*b)) return b;
    return nullptr;
}

Panel* fullScreenPanel(const World& world) {
    // On equal orders the later panel wins: orders 5, 7, 7 give the third.
    Panel* top = nullptr;
    for (Panel* p : world.shown<Panel>())
        if (p->fullScreen && p->isActiveAndEnabled())
            if (!top || p->sortingOrder >= top->sortingOrder) top = p;
    return top;
}

}  // namespace engine
