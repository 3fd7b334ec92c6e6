#pragma once
// A timed remover counted from the first physics step: its object goes `destroyTime`
// seconds after it.
#include "engine/core/component.h"

namespace game {

class destroyScript : public engine::Component {
public:
    float destroyTime = 0;  // seconds

    void onFixedStep() override;

private:
    bool removalScheduled_ = false;
};

}  // namespace game
