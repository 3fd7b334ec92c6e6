#pragma once
// A bar showing a value between a minimum and a maximum (timer, boss hit points,
// loading progress). The value always reads within the range.
#include "engine/ui/widget.h"

namespace engine {

class TypeRegistry;
void registerUiTypes(TypeRegistry& r);

class Slider : public Widget {
public:
    Color color{0.3f, 0.85f, 0.4f, 1};  // the filled part
    Color backgroundColor{0.1f, 0.1f, 0.1f, 0.8f};

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Within [minValue, maxValue] (rounded to a whole number when wholeNumbers),
    // whatever was set or loaded.
    float value() const { return clamp(value_); }
    // Where value() stands in the range, 0 to 1 (0 for an empty range).
    float normalizedValue() const;

    void setValue(float v) { value_ = clamp(v); }
    // Changing the range keeps the value inside it.
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool whole);

private:
    friend void registerUiTypes(TypeRegistry& r);
    float clamp(float v) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
