/*
 * Makes the fields and operations of the UI components known to the type registry by name.
 * registerUiTypes sends each type through the widget helper, which adds the type, registers the
 * fields it inherits from Widget and returns the builder, on which the type's own fields are then
 * chained.
 */
#include "engine/ui/register_ui.h"

#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/touch_button.h"

namespace engine {

namespace {
// Every widget has a size and a drawing order.
template <class T>
TypeBuilder<T> widget(TypeRegistry& r, std::string name) {
    TypeBuilder<T> b = r.add<T>(std::move(name));
    // The word template is required because the type of b depends on T. &T::size is a pointer to a
    // member of Widget, not of T, so the field type is named outright.
    b.template field<Vec2>("size", &T::size).template field<int>("sortingOrder", &T::sortingOrder);
    return b;
}
}  // namespace

void registerUiTypes(TypeRegistry& r) {
    widget<TextLabel>(r, "TextLabel")
        .field("text", &TextLabel::text)
        .field("fontSize", &TextLabel::fontSize)
        .field("color", &TextLabel::color)
        .field("world", &TextLabel::world)
        .field("alignment", &TextLabel::alignment)
        .field("outline", &TextLabel::outline);
    widget<Image>(r, "Image")
        .field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount_);
    // Binds the private members, which Slider's friend declaration allows, so a value written
    // through these fields skips the setters and their clamping. value() clamps on reading for
    // that reason: 5 stored with a range of 0 to 1 reads as 1.
    widget<Slider>(r, "Slider")
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("color", &Slider::color)
        .field("backgroundColor", &Slider::backgroundColor);
    // Close is registered as an operation so that it can be called by name.
    widget<Panel>(r, "Panel")
        .field("color", &Panel::color)
        .field("fullScreen", &Panel::fullScreen)
        .field("backButton", &Panel::backButton)
        .op("Close", &Panel::Close);
    widget<Button>(r, "Button")
        .field("target", &Button::target)
        .field("component", &Button::component)
        .field("operation", &Button::operation)
        .field("argument", &Button::argument)
        .field("interactable", &Button::interactable)
        .field("color", &Button::color);
    widget<Joystick>(r, "Joystick").field("color", &Joystick::color);
    widget<TouchButton>(r, "TouchButton")
        .field("buttonName", &TouchButton::buttonName)
        .field("color", &TouchButton::color);
}

}  // namespace engine
