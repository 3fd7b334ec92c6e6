#pragma once
// The boss stages' exit.
#include "engine/core/component.h"

namespace game {

class BossStage : public engine::Component {
public:
    static inline int BossFinsh = 0;  // highest boss stage finished
};

}  // namespace game
