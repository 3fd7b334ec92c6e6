/*
 * Tells game controls from other objects by their components and, for a Button, by whether Input
 * has a control under the object's name.
 */
#include "engine/ui/on_screen_controls.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/touch_button.h"

namespace engine {

const ScreenControl* controlButton(const GameObject& object) {
    return object.getComponent<Button>() ? object.world().input().screenControl(object.name)
                                         : nullptr;
}

bool isPartOfControl(const GameObject& object) {
    // Starts at the object itself and climbs to the root, so a label two levels below a Joystick
    // counts too.
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o->getComponent<Joystick>() || o->getComponent<TouchButton>()) return true;
        if (controlButton(*o)) return true;
    }
    return false;
}

}  // namespace engine
