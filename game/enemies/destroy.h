#pragma once
// A timed remover for effects and debris: its object goes `life` seconds after its
// first frame.
#include "engine/core/component.h"

namespace game {

class destroy : public engine::Component {
public:
    float life = 0;  // seconds

    void onFrame() override;

private:
    bool removalScheduled_ = false;
};

}  // namespace game
