#pragma once
// BoxArea: a rectangle of `size` (before the object's scale), centred at the offset and
// turned with the object.
#include "engine/physics/area.h"

namespace engine {

class BoxArea : public Area {
public:
    Vec2 size{1, 1};

protected:
    int shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const override;
    std::array<float, 3> shapeFields() const override { return {size.x, size.y, 0}; }
};

}  // namespace engine
