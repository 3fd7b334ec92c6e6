#pragma once
// A plain coloured card behind other widgets (dialogs, the dimmed backdrop).
//
// A full-screen panel (game over, pause, an advert) takes the screen while it is
// shown: the on-screen controls hide and take no touches, nothing held by them stays
// held, and touches reach only the widgets on the panel's object and below it. The
// keyboard and gamepad move a focus between the panel's Buttons and press the
// focused one; back (Escape, the gamepad's B) presses `backButton` (a pause menu's
// is its continue button). The world itself keeps running; only the controls go to
// the panel.
#include "engine/core/handle.h"
#include "engine/ui/widget.h"

namespace engine {

class Button;
class World;

class Panel : public Widget {
public:
    Color color{0, 0, 0, 0.6f};
    bool fullScreen = false;
    Ref<Button> backButton;  // resume, close or back; may be unset

    // Where the keyboard and gamepad focus is: the Button last focused while it is
    // still shown, interactable and on this panel, else the panel's first such Button
    // in creation order; nullptr when there is none.
    Button* focusedButton() const;
    void focus(Button& button);
    // Whether the widget is on the panel's object or below it.
    bool holds(const Widget& widget) const;
    // Hides the panel's object: the operation of a message's close button.
    void Close();

private:
    Ref<Button> focus_;
};

// The shown full-screen panel on top (highest sorting order, then the latest
// created), or nullptr.
Panel* fullScreenPanel(const World& world);

}  // namespace engine
