#pragma once
// BoxArea: a rectangle of `size` (before the object's scale), centred at the offset and
// turned with the object.
#include "engine/physics/area.h"

namespace engine {

class BoxArea : public Area {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) {
        size_ = size;
        fieldsChanged();
    }

protected:
    int shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const override;
    std::array<float, 3> shapeFields() const override { return {size_.x, size_.y, 0}; }

private:
    friend void registerPhysicsTypes(TypeRegistry& r);
    Vec2 size_{1, 1};
};

}  // namespace engine
