#pragma once
// The thirteen collection milestones, in order of their thresholds.
#include <array>

namespace game::milestones {

struct Milestone {
    bool* claimed;  // its Collect_reward_Claim flag
    int threshold;  // actichments needed
    int* reward;    // the register it adds to
    int amount;
    const char* rewardName;  // for the log
};

extern const std::array<Milestone, 13> all;

}  // namespace game::milestones
