#pragma once
// Keeps its object's body moving at a constant velocity: speed times direction, per
// axis. Whoever spawns the object (an enemy gun) sets the direction.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class Body;
}

namespace game {

class MoveScript : public engine::Component {
public:
    engine::Vec2 speed{10, 10};
    engine::Vec2 direction{-1, 0};
    engine::Vec2 movement;  // the velocity worked out in the last frame

    void onStart() override;
    void onFrame() override;
    void onFixedStep() override;

private:
    engine::Ref<engine::Body> body_;
};

}  // namespace game
