#pragma once
// The extra-time button of a stage: captures the time left when it starts, and
// PlayAD gives the timer that time back, brings the stage's enemies back through the
// hub (healing 30) and hides its own object. It starts after the stage timer (see
// register_shop.cpp), so it captures the stage's own time.
#include "engine/core/component.h"

namespace game {

class timeNow : public engine::Component {
public:
    float timeN = 0;  // seconds captured at the start

    void onStart() override;
    void PlayAD();
};

}  // namespace game
