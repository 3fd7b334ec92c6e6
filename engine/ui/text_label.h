#pragma once
// A line of text, on the canvas or in the world.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/gfx/enum_field.h"
#include "engine/ui/widget.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

template <>
struct EnumNames<TextAlign> {
    static constexpr std::array<std::pair<TextAlign, std::string_view>, 3> values{
        {{TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}}};
};

class TextLabel : public Widget {
public:
    std::string text;
    // On the canvas: canvas pixels. In the world: world units.
    float fontSize = 36;
    Color color = Color::white();
    // In the world: the position and `size` are world units and the camera moves the
    // label (floating damage numbers); on the canvas otherwise.
    bool world = false;
    TextAlign alignment = TextAlign::Center;  // within `size`
    // A rim drawn around every letter, so that the text reads on any background (pale
    // counters on a pale sky). Fully transparent, the default: none.
    Color outline{0, 0, 0, 0};

    bool onCanvas() const override { return !world; }
};

}  // namespace engine
