#pragma once
// Bends the jump arc: extra gravity while falling, and while rising without the
// platform's "Jump" button held, so that a tap gives a short hop and a fall is snappy.
// Movement switches it off for the length of a dash.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Body;
}

namespace game {

class BetterJumping : public engine::Component {
public:
    engine::Ref<engine::Body> rb;  // the body of this object, taken at start
    float fallMultiplier = 2.5f;
    float lowJumpMultiplier = 2;

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
