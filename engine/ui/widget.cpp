#include "engine/ui/widget.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

constexpr float kSideThird = 0.35f;  // of the canvas's width, from either side

// Where the widget's layout puts it on the 1280x720 canvas.
Rect laidOut(const Widget& widget) {
    Vec3 centre = widget.transform().position();
    Vec3 scale = widget.transform().lossyScale();
    float w = widget.size.x * std::abs(scale.x), h = widget.size.y * std::abs(scale.y);
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// The widget whose place decides which side a widget keeps to: the outermost one of
// its own object and its parents, so that a label or an icon moves with what it is on.
const Widget& outermost(const Widget& widget) {
    const Widget* top = &widget;
    for (const GameObject* o = widget.gameObject().parent(); o; o = o->parent())
        if (const auto* w = o->getComponent<Widget>()) top = w;
    return *top;
}

}  // namespace

// On a screen wider than the canvas, what is laid out in the canvas's left or right
// third keeps its distance to that side of the screen, what is in the middle stays
// centred, and a backdrop as wide as the canvas covers the whole width.
Rect Widget::canvasRect() const {
    Rect r = laidOut(*this);
    const float over = canvasOverhang();
    if (over <= 0) return r;
    if (r.w >= kCanvasSize.x) return {r.x - over, r.y, r.w + 2 * over, r.h};
    const Rect anchor = laidOut(outermost(*this));
    const float middle = anchor.x + anchor.w / 2;
    if (middle < kCanvasSize.x * kSideThird) r.x -= over;
    if (middle > kCanvasSize.x * (1 - kSideThird)) r.x += over;
    return r;
}

}  // namespace engine
