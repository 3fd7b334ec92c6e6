/*
 * Turns the screen's width and height into a centred 16:9 viewport and sets it on the camera of
 * the same object.
 */
#include "game/ui/ControllingCameraAspectScript.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/camera.h"
#include "engine/services/services.h"

namespace game {

engine::Rect ControllingCameraAspectScript::viewportFor(float screenWidth, float screenHeight) {
    // The ratio of the screen's aspect to the target: 1024x768 gives 0.75, so the viewport is 0.75
    // high from y 0.125; 2560x1080 gives about 1.333, so it is 0.75 wide from x 0.125.
    float a = (screenWidth / screenHeight) / kTargetAspect;
    if (a < 1) return {0, (1 - a) / 2, 1, a};
    return {(1 - 1 / a) / 2, 0, 1 / a, 1};
}

void ControllingCameraAspectScript::onStart() { apply(); }

void ControllingCameraAspectScript::apply() {
    auto* camera = gameObject().getComponent<engine::Camera>();
    if (!camera) return;
    const engine::Screen& s = world().services().screen();
    camera->viewport = viewportFor(static_cast<float>(s.width), static_cast<float>(s.height));
}

}  // namespace game
