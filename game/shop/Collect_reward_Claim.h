#pragma once
// Collection milestones: which are claimed (each once per save file), and, when the
// milestone screen opens, marking the claimed ones. It waits 0.3 s first, so that
// the scene's hub has loaded the save file by then.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text_label.h"

namespace game {

class Collect_reward_Claim : public engine::Component {
public:
    static inline bool X10 = false, X30 = false, X50 = false, X100 = false, X150 = false,
                       X200 = false, X300 = false, X400 = false, X500 = false, X1000 = false,
                       X2000 = false, X5000 = false, X10000 = false;

    // Each milestone's label: "Claimed" once it is; an unclaimed one keeps its text.
    engine::Ref<engine::TextLabel> X10_Claimed, X30_Claimed, X50_Claimed, X100_Claimed,
        X150_Claimed, X200_Claimed, X300_Claimed, X400_Claimed, X500_Claimed, X1000_Claimed,
        X2000_Claimed, X5000_Claimed, X10000_Claimed;

    void onStart() override;

private:
    engine::Routine Check_IsClaimed();
};

}  // namespace game
