/*
 * Draws numbers from one shared engine, unless a queued value is waiting, which both range()
 * functions take first.
 */
#include "engine/core/random.h"

#include <deque>
#include <random>

namespace engine {

namespace {
struct RandomState {
    std::mt19937_64 engine{std::random_device{}()};
    std::deque<double> queue;
};
// Built and seeded at first use, so a draw during static initialisation works too.
RandomState& state() {
    static RandomState s;
    return s;
}
bool takeQueued(double& out) {
    auto& q = state().queue;
    if (q.empty()) return false;
    out = q.front();
    q.pop_front();
    return true;
}
}  // namespace

int Random::range(int min, int max) {
    double forced;
    // The queue comes before the bounds, so a forced value may lie outside them. It leaves the
    // engine's sequence where it was.
    if (takeQueued(forced)) return static_cast<int>(forced);
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(state().engine);
}

float Random::range(float min, float max) {
    double forced;
    if (takeQueued(forced)) return static_cast<float>(forced);
    if (max <= min) return min;
    float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(state().engine);
    return min + (max - min) * u;
}

// Reseeding leaves queued values in place; clearQueue() drops them.
void Random::seed(uint64_t seed) { state().engine.seed(seed); }
void Random::seedFromSystem() { state().engine.seed(std::random_device{}()); }
void Random::queue(double value) { state().queue.push_back(value); }
void Random::clearQueue() { state().queue.clear(); }
size_t Random::queued() { return state().queue.size(); }

}  // namespace engine
