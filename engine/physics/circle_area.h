#pragma once
// CircleArea: a circle of `radius` at the offset. It stays round under a non-uniform
// scale, taking the larger of the two.
#include "engine/physics/area.h"

namespace engine {

class CircleArea : public Area {
public:
    float radius = 0.5f;

protected:
    int shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const override;
    std::array<float, 3> shapeFields() const override { return {radius, 0, 0}; }
};

}  // namespace engine
