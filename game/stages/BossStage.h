#pragma once
// A stage button of the boss selection screen. A boss costs tickets: with too few the
// message says how many more are needed (this wins over the order of the bosses);
// with enough, the boss before must be finished, and then the tickets are spent and
// saved before the stage loads, so an attempt costs them even if it is lost.
#include <string>

#include "engine/ui/text_label.h"
#include "game/stages/StageSelection.h"

namespace game {

class BossStage : public StageSelection {
public:
    static inline int BossFinsh = 0;  // highest boss stage finished

    int requiredTicket = 0;                     // tickets this stage costs
    engine::Ref<engine::TextLabel> waringText;  // the message inside the panel

    void Bosses(std::string boss);
};

}  // namespace game
