#pragma once
// CircleArea: a circle of `radius` at the offset. It stays round under a non-uniform
// scale, taking the larger of the two.
#include "engine/physics/area.h"

namespace engine {

class CircleArea : public Area {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) {
        radius_ = radius;
        fieldsChanged();
    }

protected:
    int shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const override;
    std::array<float, 3> shapeFields() const override { return {radius_, 0, 0}; }

private:
    friend void registerPhysicsTypes(TypeRegistry& r);
    float radius_ = 0.5f;
};

}  // namespace engine
