#pragma once
// Turns the character's gravity upside down, and the character with it, each time the
// X key goes down. Acts in the fixed step, where the body's gravity is used.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"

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

    // A frame runs no fixed step or several, so a press is kept for the next step and
    // acted on once.
    bool pressWaiting_ = false;
    uint64_t pressHandledFrame_ = 0;
};

}  // namespace game
