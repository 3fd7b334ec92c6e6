/*
 * Keeps the held state in Input under buttonName, so buttons sharing a name share it.
 */
#include "engine/ui/touch_button.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

void TouchButton::setHeld(bool down) {
    // A button without a name drives nothing.
    if (!buttonName.empty()) world().input().setButton(buttonName, down);
}

bool TouchButton::held() const { return world().input().held(buttonName); }

}  // namespace engine
