#include "app/frame_stats.h"

#include <algorithm>

void FrameStats::add(long frame, double ms, double workMs) {
    if (times_.size() < times_.capacity()) {
        times_.push_back(ms);
        work_.push_back(workMs);
    }
    if (ms > limitMs_) {
        ++over_;
        std::fprintf(stderr, "game: slow frame %ld: %.1f ms (work %.1f ms)\n", frame, ms, workMs);
    }
}

void FrameStats::printSummary(std::FILE* out) {
    if (times_.empty()) return;
    auto sorted = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    auto at = [](const std::vector<double>& v, double q) {
        return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
    };
    std::vector<double> t = sorted(times_), w = sorted(work_);
    std::fprintf(out,
                 "game: frames: %zu, median %.2f ms, 99th percentile %.2f ms, max %.2f ms, "
                 "over %.1f ms: %ld, work median %.2f ms, max %.2f ms\n",
                 t.size(), at(t, 0.5), at(t, 0.99), t.back(), limitMs_, over_, at(w, 0.5),
                 w.back());
}
