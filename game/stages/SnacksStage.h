#pragma once
// A stage button of the snack selection screen: opens its stage once the snack stage
// before it has been finished, else shows the message panel.
#include <string>

#include "game/stages/StageSelection.h"

namespace game {

class SnacksStage : public StageSelection {
public:
    static inline int SnackFinsh = 0;  // highest snack stage finished

    void Snacks(std::string Snack);
};

}  // namespace game
