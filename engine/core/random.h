#pragma once
// The one random source of the process. Seeded from the system unless a seed is
// set; tests can queue exact values that the next draws return, to force a roll.
#include <cstddef>
#include <cstdint>

namespace engine {

class Random {
public:
    // A whole number in [min, max], both ends included. With max < min, returns min.
    static int range(int min, int max);
    // A real number uniform in [min, max].
    static float range(float min, float max);
    // A real number uniform in [0, 1].
    static float value() { return range(0.0f, 1.0f); }

    static void seed(uint64_t seed);
    static void seedFromSystem();

    // Queued values are returned by the next draws, first in first out, as they
    // stand (a queued 150 makes range(100, 199) return 150). Whole-number draws
    // round a queued real toward zero.
    static void queue(double value);
    static void clearQueue();
    static size_t queued();
};

}  // namespace engine
