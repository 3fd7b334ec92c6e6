#pragma once
// The plain shapes drawn where no sprite is named (and the shape of particles).
#include <array>
#include <string_view>
#include <utility>

#include "engine/gfx/enum_field.h"

namespace engine {

enum class Shape { Rect, Circle };

template <>
struct EnumNames<Shape> {
    static constexpr std::array<std::pair<Shape, std::string_view>, 2> values{
        {{Shape::Rect, "rect"}, {Shape::Circle, "circle"}}};
};

}  // namespace engine
