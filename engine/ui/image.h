#pragma once
// A sprite or a plain coloured rectangle on the canvas, drawn filled to fillAmount
// (health and experience bars).
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/gfx/enum_field.h"
#include "engine/ui/widget.h"

namespace engine {

class TypeRegistry;
void registerUiTypes(TypeRegistry& r);

enum class FillMethod { Horizontal, Vertical, Radial };

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<FillMethod, std::string_view>, 3> values{
        {{FillMethod::Horizontal, "horizontal"},
         {FillMethod::Vertical, "vertical"},
         {FillMethod::Radial, "radial"}}};
};

class Image : public Widget {
public:
    std::string sprite;  // assets/sprites/NAME.json; empty: a plain rectangle
    Color color = Color::white();
    // Horizontal fills from the left, vertical from the bottom, radial clockwise
    // from the top.
    FillMethod fillMethod = FillMethod::Horizontal;

    // The drawn part, always within [0, 1]: values beyond are clamped, NaN reads as 0.
    float fillAmount() const { return clampFill(fillAmount_); }
    void setFillAmount(float amount) { fillAmount_ = clampFill(amount); }

private:
    friend void registerUiTypes(TypeRegistry& r);
    static float clampFill(float v) { return v >= 1 ? 1.0f : v > 0 ? v : 0.0f; }
    float fillAmount_ = 1;
};

}  // namespace engine
