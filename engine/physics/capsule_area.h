#pragma once
// CapsuleArea: a box of `size` with fully rounded ends along `direction` (vertical: the
// top and bottom are half circles as wide as the box). One area to the game, however
// many pieces Box2D needs; a capsule no longer than it is wide is a circle.
#include "engine/physics/area.h"
#include "engine/physics/named_value_codec.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

template <>
struct FieldCodec<CapsuleDirection> {
    static constexpr NamedValues<CapsuleDirection, 2> names{
        {{"vertical", CapsuleDirection::Vertical}, {"horizontal", CapsuleDirection::Horizontal}}};
    static void load(const nlohmann::json& j, CapsuleDirection& v, LoadContext& ctx) {
        names.load(j, v, ctx);
    }
    static nlohmann::json dump(CapsuleDirection v) { return names.dump(v); }
};

class CapsuleArea : public Area {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) {
        size_ = size;
        fieldsChanged();
    }
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction) {
        direction_ = direction;
        fieldsChanged();
    }

protected:
    int shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const override;
    std::array<float, 3> shapeFields() const override {
        return {size_.x, size_.y, static_cast<float>(direction_)};
    }

private:
    friend void registerPhysicsTypes(TypeRegistry& r);
    Vec2 size_{0.5f, 1};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace engine
