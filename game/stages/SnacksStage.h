#pragma once
// The snack stages' exit.
#include "engine/core/component.h"

namespace game {

class SnacksStage : public engine::Component {
public:
    static inline int SnackFinsh = 0;  // highest snack stage finished
};

}  // namespace game
