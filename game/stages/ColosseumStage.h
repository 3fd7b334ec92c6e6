#pragma once
// The colosseum stages' exit.
#include "engine/core/component.h"

namespace game {

class ColosseumStage : public engine::Component {
public:
    static inline int ColosseumFinsh = 0;  // highest colosseum stage finished
};

}  // namespace game
