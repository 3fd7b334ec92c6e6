#pragma once
// A button bound to one named operation: press() runs `operation` of the `component`
// on `target`, with `argument` (empty for none). To run several operations on one
// click (a click sound, then a scene change), give the object several Buttons:
// clickObject() presses each of them in order. An AudioSource on the button's object
// is its click: it plays on every press that is taken.
#include <limits>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/widget.h"

namespace engine {

class GameObject;

class Button : public Widget {
public:
    Ref<GameObject> target;  // "@Path/To/Object"
    std::string component;   // a registered type name ("UiScripts")
    std::string operation;   // one of its operations ("loadsecne")
    std::string argument;
    bool interactable = true;
    Color color{1, 1, 1, 1};

    // Runs the bound operation. Nothing happens on a hidden object, a disabled or
    // non-interactable button. A binding that cannot run (no target, unknown
    // component or operation, bad argument) logs one error line naming the button.
    void press();
    // The same without the log line: "" when it ran or was ignored, else what is wrong.
    std::string tryPress();

    // When the last press was taken, in unscaled seconds since the start (the drawing
    // flashes a button just pressed); -infinity before the first.
    double lastPressTime() const { return lastPressTime_; }

private:
    double lastPressTime_ = -std::numeric_limits<double>::infinity();
};

// Presses every Button of the object, in order. False if it has none.
bool clickObject(GameObject& object);

}  // namespace engine
