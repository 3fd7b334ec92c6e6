#pragma once
// The on-screen joystick the player steers with. The window backend turns a touch
// or drag inside it into Input's joystick values; game code reads them here or from
// Input.
#include "engine/ui/widget.h"

namespace engine {

class Joystick : public Widget {
public:
    Color color{1, 1, 1, 0.35f};

    float horizontal() const;  // [-1, 1]
    float vertical() const;    // [-1, 1]
};

}  // namespace engine
