#pragma once
// What a component learns when one of its object's solid areas starts touching another.
#include "engine/core/math.h"

namespace engine {

class Area;

struct Contact {
    Area& area;   // the area of the receiving object that was touched
    Area& other;  // the other party's area
    // Unit normal of the touching surfaces, pointing from the other area toward this
    // one: (0, 1) for a character landing on flat ground.
    Vec2 normal;
    // A world point where the two touch (the middle of the touching points).
    Vec2 point;
    // This body's velocity minus the other's at the point, as they met (before the
    // contact was resolved): (0, -5) for a character landing at 5 units/s.
    Vec2 relativeVelocity;
};

}  // namespace engine
