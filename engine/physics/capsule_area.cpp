#include "engine/physics/capsule_area.h"

#include <cmath>

#include <box2d/b2_common.h>

namespace engine {

int CapsuleArea::shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const {
    Vec2 s{std::fabs(size_.x) * at.scale.x, std::fabs(size_.y) * at.scale.y};
    bool vertical = direction_ == CapsuleDirection::Vertical;
    float radius = (vertical ? s.x : s.y) * 0.5f;
    float reach = (vertical ? s.y : s.x) * 0.5f - radius;  // centre to each end circle's centre
    if (reach <= b2_linearSlop) {
        out[0] = {ShapePart::Circle, at.center, 0, {}, radius};
        return 1;
    }
    Vec2 axis = vertical ? at.axisY : at.axisX;
    out[0] = {ShapePart::Circle, at.center + axis * reach, 0, {}, radius};
    out[1] = {ShapePart::Circle, at.center - axis * reach, 0, {}, radius};
    // Box2D pads polygons with a skin that circles lack; the box is thinner by it, so
    // the sides are as far out as the rounded ends and the capsule slides smoothly.
    float side = radius - b2_polygonRadius;
    Vec2 half = vertical ? Vec2{side, reach} : Vec2{reach, side};
    out[2] = {ShapePart::Box, at.center, std::atan2(at.axisX.y, at.axisX.x), half, 0};
    return 3;
}

}  // namespace engine
