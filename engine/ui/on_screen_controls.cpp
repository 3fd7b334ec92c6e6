#include "engine/ui/on_screen_controls.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/touch_button.h"

namespace engine {

bool isPartOfControl(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o->getComponent<Joystick>() || o->getComponent<TouchButton>()) return true;
        if (o->getComponent<Button>() && isControlName(o->name)) return true;
    }
    return false;
}

}  // namespace engine
