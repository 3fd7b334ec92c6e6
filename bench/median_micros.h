#pragma once
// The median time of one call of f, in microseconds, over `batches` batches of
// `perBatch` calls each. Benchmarks that compare two loops interleave their batches,
// so that machine noise falls on both alike.
#include <algorithm>
#include <chrono>
#include <vector>

template <class F>
double medianMicros(F&& f, int batches, int perBatch) {
    std::vector<double> times;
    for (int b = 0; b < batches; ++b) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < perBatch; ++i) f();
        auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / perBatch);
    }
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2),
                     times.end());
    return times[times.size() / 2];
}
