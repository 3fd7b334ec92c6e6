#pragma once
// Keeps the camera's object on a target (the character) with a little lag, looking
// ahead in the direction the target faces. Put it on the camera's own object, not on
// a child of the target: when the target is removed the camera stays where it was.
//
// The camera moves by scaled frame time, so it holds still while the game is paused
// (time scale 0) and slows down with the game in slow motion, keeping its distance
// to the character. The approach is exponential and does not depend on the frame
// rate. It starts framed on the target, without a pan.
#include <limits>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

class CameraFollow : public Component {
public:
    Ref<GameObject> target;  // "@Player"
    // Seconds to close most (95%) of the gap to where the camera wants to be; 0 snaps.
    float lag = 0.25f;
    // Units ahead of the target on the side it faces: the side of its body's
    // horizontal velocity, kept while it stands still (without a body, its right side).
    float lookAhead = 3;
    Vec2 offset{0, 2.5f};                               // added to the target's position
    float minY = std::numeric_limits<float>::lowest();  // the camera goes no lower
    // The camera's x stays within [minX, maxX] (minX wins if they cross): equal values
    // hold an arena that fits the view still sideways while the camera follows upward.
    float minX = std::numeric_limits<float>::lowest();
    float maxX = std::numeric_limits<float>::max();

    // +1 or -1: the side the look-ahead is on.
    int facing() const { return facing_; }

    void onStart() override;
    void onFrame() override;

private:
    // Where the camera wants to be, or false without a target.
    bool goal(Vec2& out);

    int facing_ = 1;
};

}  // namespace engine
