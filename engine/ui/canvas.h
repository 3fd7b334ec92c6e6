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

// How far the screen reaches beyond the canvas's left and right sides, in canvas
// pixels: 0 on a 16:9 screen or a narrower one, 160 on a 20:9 phone. The screen UI
// uses it to sit at the screen's real edges rather than inside the world's bars
// (Widget::canvasRect). Set by whatever maps the canvas onto the screen (the window's
// drawing, every frame); process-wide, as the screen is.
float canvasOverhang();
void setCanvasScreen(Vec2 screenSize);

// Whether a canvas point is on the screen's UI: on the canvas, or beside it on a
// screen wider than 16:9 (not in the bars above and below a narrower one).
inline bool onCanvas(Vec2 p) {
    const float over = canvasOverhang();
    return p.x >= -over && p.y >= 0 && p.x <= kCanvasSize.x + over && p.y <= kCanvasSize.y;
}

}  // namespace engine
