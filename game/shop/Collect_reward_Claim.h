#pragma once
// Collection milestones: claimed once each.
#include "engine/core/component.h"

namespace game {

class Collect_reward_Claim : public engine::Component {
public:
    static inline bool X10 = false, X30 = false, X50 = false, X100 = false, X150 = false,
                       X200 = false, X300 = false, X400 = false, X500 = false, X1000 = false,
                       X2000 = false, X5000 = false, X10000 = false;
};

}  // namespace game
