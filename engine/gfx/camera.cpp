/*
 * Converts points between world units and screen pixels through the camera's viewport, and picks
 * the camera in use. Both conversions take half the visible width from orthographicSize times
 * aspect(), so each undoes the other while all sizes are positive.
 */
#include "engine/gfx/camera.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

float Camera::aspect(Vec2 screenSize) const {
    float w = viewport.w * screenSize.x, h = viewport.h * screenSize.y;
    return h > 0 ? w / h : 1.0f;
}

Vec2 Camera::worldToScreen(Vec2 world, Vec2 screenSize) const {
    Vec2 eye = transform().position().xy();
    float halfH = orthographicSize, halfW = orthographicSize * aspect(screenSize);
    float vx = viewport.x * screenSize.x, vy = viewport.y * screenSize.y;
    float vw = viewport.w * screenSize.x, vh = viewport.h * screenSize.y;
    // A size of 0 would divide by zero below, so every point maps to the viewport's centre.
    if (halfH <= 0) return {vx + vw / 2, vy + vh / 2};
    // With the eye at 0, size 5 and a full viewport on 200 x 100, halfW is 10 and world x 5 gives
    // 15 / 20 * 200 = 150.
    return {vx + (world.x - eye.x + halfW) / (2 * halfW) * vw,
            vy + (world.y - eye.y + halfH) / (2 * halfH) * vh};
}

Vec2 Camera::screenToWorld(Vec2 screen, Vec2 screenSize) const {
    Vec2 eye = transform().position().xy();
    float halfH = orthographicSize, halfW = orthographicSize * aspect(screenSize);
    float vx = viewport.x * screenSize.x, vy = viewport.y * screenSize.y;
    float vw = viewport.w * screenSize.x, vh = viewport.h * screenSize.y;
    if (vw <= 0 || vh <= 0) return eye;
    return {eye.x - halfW + (screen.x - vx) / vw * 2 * halfW,
            eye.y - halfH + (screen.y - vy) / vh * 2 * halfH};
}

Camera* Camera::main(const World& world) {
    const std::vector<Camera*>& cameras = world.shown<Camera>();
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
