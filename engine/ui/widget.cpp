#include "engine/ui/widget.h"

#include <cmath>

#include "engine/core/object.h"

namespace engine {

Rect Widget::canvasRect() const {
    Vec3 centre = transform().position();
    Vec3 scale = transform().lossyScale();
    float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

}  // namespace engine
