/*
 * Starts a routine with the component that waits briefly, then writes "Claimed" on the label of
 * each milestone whose flag is set.
 */
#include "game/shop/Collect_reward_Claim.h"

namespace game {

void Collect_reward_Claim::onStart() { startRoutine(Check_IsClaimed()); }

engine::Routine Collect_reward_Claim::Check_IsClaimed() {
    co_await engine::waitSeconds(0.3f);
    // The flags are copied into this table, so it has to be built after the wait to see loaded
    // values.
    const std::pair<bool, engine::Ref<engine::TextLabel>*> marks[] = {
        {X10, &X10_Claimed},       {X30, &X30_Claimed},     {X50, &X50_Claimed},
        {X100, &X100_Claimed},     {X150, &X150_Claimed},   {X200, &X200_Claimed},
        {X300, &X300_Claimed},     {X400, &X400_Claimed},   {X500, &X500_Claimed},
        {X1000, &X1000_Claimed},   {X2000, &X2000_Claimed}, {X5000, &X5000_Claimed},
        {X10000, &X10000_Claimed},
    };
    for (const auto& [claimed, label] : marks)
        if (claimed)
            if (engine::TextLabel* l = label->get()) l->text = "Claimed";
}

}  // namespace game
