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
    Vec2 size{0.5f, 1};
    CapsuleDirection direction = CapsuleDirection::Vertical;

protected:
    int shapeParts(const AreaPlacement& at, std::span<ShapePart, kMaxParts> out) const override;
    std::array<float, 3> shapeFields() const override {
        return {size.x, size.y, static_cast<float>(direction)};
    }
};

}  // namespace engine
