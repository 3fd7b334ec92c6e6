#pragma once
// A stage button of the colosseum selection screen: opens its stage once the colosseum
// stage before it has been finished, else shows the message panel.
#include <string>

#include "game/stages/StageSelection.h"

namespace game {

class ColosseumStage : public StageSelection {
public:
    static inline int ColosseumFinsh = 0;  // highest colosseum stage finished

    void Colosseum(std::string colosseum);
};

}  // namespace game
