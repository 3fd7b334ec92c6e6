/*
 * Runs a button's bound operation and hands any failure back as text, which press() logs and
 * tryPress() returns. clickObject() presses the buttons of one object in component order.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/named_operation.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

std::string Button::tryPress() {
    if (!interactable || !isActiveAndEnabled()) return {};
    // The press counts as taken from here: time and click sound come before the target check, so a
    // broken binding still gets both.
    lastPressTime_ = world().time().unscaledTime;
    if (AudioSource* click = gameObject().getComponent<AudioSource>()) click->play();
    GameObject* t = target.get();
    if (!t) return "its target object is not set or is gone";
    return callOperation(*t, component, operation, argument);
}

void Button::press() {
    if (std::string error = tryPress(); !error.empty())
        Log::error("Button on \"" + gameObject().path() + "\": " + error);
}

bool clickObject(GameObject& object) {
    bool any = false;
    // Index loop: an operation may add components to the object.
    for (size_t i = 0; i < object.components().size(); ++i)
        if (auto* b = dynamic_cast<Button*>(object.components()[i].get()); b && !b->removed()) {
            // Set even when press() ignores the button: true means the object has one, not that
            // something ran.
            any = true;
            b->press();
        }
    return any;
}

}  // namespace engine
