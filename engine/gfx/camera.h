#pragma once
// An orthographic camera looking at the world from its object's position (its
// rotation is ignored: the game is seen from the side).
//
// Screen points are in pixels with the origin at the bottom-left corner of the
// screen, y up. The viewport is the part of the screen the camera draws into, in
// fractions of the screen's width and height; the rest shows as bars.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class World;

class Camera : public Component {
public:
    float orthographicSize = 6.75f;  // half the visible height, world units (24 x 13.5 at 16:9)
    Rect viewport{0, 0, 1, 1};
    Color background{0.55f, 0.78f, 0.95f, 1};

    // The viewport's width over its height, in pixels of a screen of that size.
    float aspect(Vec2 screenSize) const;
    Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;
    Vec2 screenToWorld(Vec2 screen, Vec2 screenSize) const;

    // The first shown and enabled camera, in creation order, or nullptr.
    static Camera* main(const World& world);
};

}  // namespace engine
