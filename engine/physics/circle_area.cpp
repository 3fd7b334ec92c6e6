/*
 * Yields one circle part: radius 0.5 at scale (2, 3) becomes 1.5, whatever the radius's sign.
 */
#include "engine/physics/circle_area.h"

#include <algorithm>
#include <cmath>

namespace engine {

int CircleArea::shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const {
    out[0] = {
        ShapePart::Circle, at.center, 0, {}, std::fabs(radius_) * std::max(at.scale.x, at.scale.y)};
    return 1;
}

}  // namespace engine
