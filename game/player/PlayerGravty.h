#pragma once
// Turns the character's gravity upside down, and the character with it, each time the
// X key goes down. Acts in the fixed step, where the body's gravity is used.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/input/fixed_step_press.h"

namespace engine {
class Body;
}

namespace game {

class PlayerGravty : public engine::Component {
public:
    engine::Ref<engine::Body> rbody;  // the body of this object, taken at start
    bool top = false;                 // this component has turned the character over

    void onStart() override;
    void onFrame() override;
    void onFixedStep() override;

private:
    void turnOver();

    engine::FixedStepPress xPress;  // each press of X turns over exactly once
};

}  // namespace game
