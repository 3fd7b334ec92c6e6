/*
 * Yields one box part in half extents: size (2, 1) at scale 3 gives (3, 1.5), whatever the size's
 * sign.
 */
#include "engine/physics/box_area.h"

#include <cmath>

namespace engine {

int BoxArea::shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const {
    out[0] = {ShapePart::Box,
              at.center,
              std::atan2(at.axisX.y, at.axisX.x),
              {std::fabs(size_.x) * at.scale.x * 0.5f, std::fabs(size_.y) * at.scale.y * 0.5f},
              0};
    return 1;
}

}  // namespace engine
