#pragma once
// A straight line between two points of the world (a laser's beam).
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class LineRenderer : public Component {
public:
    Vec2 start{};  // world units
    Vec2 end{};
    float width = 0.1f;  // world units
    Color color = Color::white();
    int sortingOrder = 0;

    void setPositions(Vec2 from, Vec2 to) {
        start = from;
        end = to;
    }
};

}  // namespace engine
