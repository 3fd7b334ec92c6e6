#pragma once
// The 1280x720 reference canvas that screen UI is laid out on, and how it maps onto a
// screen: scaled to fit and centred, so a screen of another shape shows bars (the
// camera's letterboxed viewport). Both sides use pixels with the origin at the
// bottom-left, y up.
#include "engine/core/math.h"

namespace engine {

inline constexpr Vec2 kCanvasSize{1280, 720};

struct CanvasMapping {
    float scale = 1;  // screen pixels per canvas pixel
    Vec2 offset{};    // screen position of the canvas's bottom-left corner

    Vec2 toScreen(Vec2 canvas) const { return offset + canvas * scale; }
    Vec2 toCanvas(Vec2 screen) const { return (screen - offset) * (1 / scale); }
};

CanvasMapping canvasMapping(Vec2 screenSize);

// Whether a canvas point is on the canvas (not in the letterbox bars).
inline bool onCanvas(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= kCanvasSize.x && p.y <= kCanvasSize.y;
}

}  // namespace engine
