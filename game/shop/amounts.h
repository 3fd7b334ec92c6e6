#pragma once
// Adding to a currency register. Amounts have no upper bound in the game, but a
// 32-bit register does: a sum past the top stays at the top instead of wrapping round
// to a negative amount, which the counters would show as 0, all of it lost.
#include <climits>

namespace game {

inline void addAmount(int& amount, int more) {
    const long long sum = static_cast<long long>(amount) + more;
    amount = sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

}  // namespace game
