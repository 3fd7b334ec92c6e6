/*
 * Fits the canvas to a screen and keeps, in one process-wide value, how far the screen sticks out
 * at each side.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine {

CanvasMapping canvasMapping(Vec2 screenSize) {
    float scale = std::min(screenSize.x / kCanvasSize.x, screenSize.y / kCanvasSize.y);
    // An empty screen gets the default mapping, so toCanvas() has no zero scale to divide by.
    if (!(scale > 0)) return {};
    return {scale, Vec2{(screenSize.x - kCanvasSize.x * scale) / 2,
                        (screenSize.y - kCanvasSize.y * scale) / 2}};
}

namespace {
float overhang = 0;
}  // namespace

float canvasOverhang() { return overhang; }

void setCanvasScreen(Vec2 screenSize) {
    const CanvasMapping m = canvasMapping(screenSize);
    // A 2400x1080 screen has scale 1.5 and offset 240, so 160 canvas pixels.
    overhang = m.scale > 0 ? std::max(0.0f, m.offset.x / m.scale) : 0;
}

}  // namespace engine
