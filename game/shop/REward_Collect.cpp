/*
 * Grants milestone rewards: each public method passes its table entry to claim, which does all the
 * checking. A claim passes three gates in order, not yet claimed, enough actichments, and a live
 * state hub, before anything is changed. Then it adds the reward, sets the flag and saves.
 */
#include "game/shop/REward_Collect.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/shop/amounts.h"
#include "game/shop/milestones.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"

namespace game {

using milestones::all;

void REward_Collect::onStart() { ClaimSound = gameObject().getComponent<engine::AudioSource>(); }

// The indexes are positions in milestones::all, so inserting or reordering entries there would
// make these methods claim the wrong milestone.
void REward_Collect::X10() { claim(all[0]); }
void REward_Collect::X30() { claim(all[1]); }
void REward_Collect::X50() { claim(all[2]); }
void REward_Collect::X100() { claim(all[3]); }
void REward_Collect::X150() { claim(all[4]); }
void REward_Collect::X200() { claim(all[5]); }
void REward_Collect::X300() { claim(all[6]); }
void REward_Collect::X400() { claim(all[7]); }
void REward_Collect::X500() { claim(all[8]); }
void REward_Collect::X1000() { claim(all[9]); }
void REward_Collect::X2000() { claim(all[10]); }
void REward_Collect::X5000() { claim(all[11]); }
void REward_Collect::X10000() { claim(all[12]); }

void REward_Collect::claim(const milestones::Milestone& milestone) {
    if (*milestone.claimed) return;
    const long long have = Actichment::ActichmentAmount;
    // Reaching the threshold exactly is enough. With 95 of 100 the warning asks for 5 more.
    if (have < milestone.threshold) {
        if (engine::TextLabel* text = warring_Text.get())
            text->text = "you only have  " + std::to_string(have) + "  Actichments You Need  " +
                         std::to_string(milestone.threshold - have) + "  more Actichments to Claim";
        if (engine::GameObject* msg = warring_Msg.get()) msg->setActive(true);
        return;
    }
    PlayerState* hub = PlayerState::ps.get();
    // This has to come before the reward is added, or a claim could be granted with nothing to
    // save it.
    if (!hub) {
        engine::Log::error(gameObject().path() +
                           ": REward_Collect: no state hub to save to; nothing claimed");
        return;
    }
    if (engine::AudioSource* sound = ClaimSound.get()) sound->play();
    if (engine::TextLabel* text = Claimed_Text.get()) text->text = "Claimed";
    addAmount(*milestone.reward, milestone.amount);
    *milestone.claimed = true;
    engine::Log::info("milestone " + std::to_string(milestone.threshold) + ": " +
                      std::to_string(milestone.amount) + " " + milestone.rewardName);
    // Saving comes last so that the new amount and the flag are both set when it runs.
    hub->save();
}

}  // namespace game
