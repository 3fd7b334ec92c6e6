/*
 * Holds the table that ties each milestone's claimed flag and threshold to the currency register
 * and amount it pays. The pointers lead to static members, so a claim made through an entry
 * changes the shared values themselves.
 */
#include "game/shop/milestones.h"

#include "game/shop/Collect_reward_Claim.h"
#include "game/state/CounterDisplay.h"

namespace game::milestones {

using C = Collect_reward_Claim;

// Thresholds must keep rising, because MilestoneProgress stops at the first one above the count.
const std::array<Milestone, 13> all{{
    {&C::X10, 10, &OmzAmount::OMZAmount, 50, "Omz"},
    {&C::X30, 30, &ScoreCoins::CoinsAmount, 50, "coins"},
    {&C::X50, 50, &OmzAmount::OMZAmount, 200, "Omz"},
    {&C::X100, 100, &BossTicket::BossTicketAmount, 3, "boss tickets"},
    {&C::X150, 150, &LegendryBook::LegendryBookAmount, 1, "legendary book"},
    {&C::X200, 200, &UniqueStar::UniqueStarAmount, 1, "unique star"},
    {&C::X300, 300, &UniqueStar::UniqueStarAmount, 1, "unique star"},
    {&C::X400, 400, &UniqueStar::UniqueStarAmount, 2, "unique stars"},
    {&C::X500, 500, &key::KeyAmount, 1, "key"},
    {&C::X1000, 1000, &key::KeyAmount, 1, "key"},
    {&C::X2000, 2000, &key::KeyAmount, 1, "key"},
    {&C::X5000, 5000, &key::KeyAmount, 1, "key"},
    {&C::X10000, 10000, &UniqueKey::UniqueKeyAmount, 1, "unique key"},
}};

}  // namespace game::milestones
