#pragma once
// Probes the character's surroundings for ground and walls once a frame, with three
// small circles around its position. Movement and AnimationScript read the results.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace game {

class Collision : public engine::Component {
public:
    engine::LayerMask groundLayer;  // the layers that count as ground and walls
    bool onGround = false;
    bool onWall = false;
    bool onRightWall = false;
    bool onLeftWall = false;
    int wallSide = 1;               // -1 with a wall on the right, else 1
    float collisionRadius = 0.25f;  // world units
    // Probe centres relative to the object's position.
    engine::Vec2 bottomOffset;
    engine::Vec2 rightOffset;
    engine::Vec2 leftOffset;

    void onFrame() override;
    // Probes now (the per-frame step; also for tests that place the character).
    void probe();
};

}  // namespace game
