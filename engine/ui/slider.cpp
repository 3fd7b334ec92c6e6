/*
 * Keeps the value within its range by running the same clamp in the setters and on reading.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::clamp(float v) const {
    // A range given the wrong way round still bounds the value.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // NaN compares false with both bounds, so std::clamp would let it through.
    if (std::isnan(v)) v = lo;
    if (wholeNumbers_) v = std::round(v);
    return std::clamp(v, lo, hi);
}

float Slider::normalizedValue() const {
    // A reversed range works too: minimum 10, maximum 0 and value 4 give -6 / -10 = 0.6.
    float span = maxValue_ - minValue_;
    return span != 0 ? (value() - minValue_) / span : 0.0f;
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    value_ = clamp(value_);
}

void Slider::setMaxValue(float v) {
    maxValue_ = v;
    value_ = clamp(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    value_ = clamp(value_);
}

}  // namespace engine
