#pragma once
// The base of every screen UI component. Screen UI is laid out on a 1280x720
// reference canvas (canvas.h): the object's world position is the widget's centre in
// canvas pixels, origin bottom-left, and `size` is its width and height in canvas
// pixels, times the absolute value of the object's scale.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Widget : public Component {
public:
    Vec2 size{160, 60};
    int sortingOrder = 0;  // higher draws on top; equal orders draw in creation order

    // The rectangle the widget covers on the canvas. On a screen wider than 16:9 it
    // reaches past the canvas's sides (canvas.h): widgets laid out near a side keep to
    // that side of the screen, and a backdrop as wide as the canvas spans the screen.
    Rect canvasRect() const;
    // Whether the widget covers canvas points for the pointer (a world-space label
    // does not).
    virtual bool onCanvas() const { return true; }
};

}  // namespace engine
