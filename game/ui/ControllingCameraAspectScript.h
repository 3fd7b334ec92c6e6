#pragma once
// Keeps the picture 16:9 on any screen: when its scene starts, sets the viewport of
// the camera on its object so that bars fill the rest of the screen (top and bottom
// on a narrower screen, left and right on a wider one). It does not follow later
// changes of the screen size by itself; the window's resize reaches it through
// onScreenResized, which applies again.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class ControllingCameraAspectScript : public engine::Component {
public:
    static constexpr float kTargetAspect = 1.7777778f;

    void onStart() override;
    void onScreenResized() override { apply(); }

    // Sets the camera's viewport for the screen's current size.
    void apply();
    // The viewport, in fractions of the screen, for a screen of this size.
    static engine::Rect viewportFor(float screenWidth, float screenHeight);
};

}  // namespace game
