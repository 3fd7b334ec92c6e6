/*
 * Collects frame times as a run goes and turns them into one summary line at the end, and asks the
 * kernel for process age and peak memory. The three time vectors are filled together in run order
 * and printSummary sorts copies of them, while add keeps the slow-frame count and the frame with
 * the most work up to date.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

void FrameStats::add(long frame, FrameTimes times, const std::string& scene, bool sceneChanged) {
    const double ms = times.ms, workMs = times.workMs;
    // The frame number starts at -1, so the first frame is taken even with 0 ms of work; a tie
    // keeps the earlier one.
    if (mostWorkFrame_ < 0 || workMs > mostWork_) {
        mostWork_ = workMs;
        mostWorkFrame_ = frame;
        mostWorkScene_.assign(scene);
    }
    // Adding stops at the reserved room, so a long run never reallocates in the middle of play.
    if (times_.size() < times_.capacity()) {
        times_.push_back(ms);
        work_.push_back(workMs);
        present_.push_back(times.presentMs);
    }
    if (ms > limitMs_) {
        ++over_;
        std::fprintf(
            stderr, "game: slow frame %ld: %.1f ms (work %.1f ms, present %.1f ms) %s %s\n", frame,
            ms, workMs, times.presentMs, sceneChanged ? "changing to" : "in", scene.c_str());
    }
}

void FrameStats::printSummary(std::FILE* out) {
    if (times_.empty()) return;
    auto sorted = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // Rounds the index down and needs a non-empty vector: 10 frames at 0.99 give index 8 (from
    // 8.91).
    auto at = [](const std::vector<double>& v, double q) {
        return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
    };
    std::vector<double> t = sorted(times_), w = sorted(work_), p = sorted(present_);
    std::fprintf(out,
                 "game: frames: %zu, median %.2f ms, 99th percentile %.2f ms, max %.2f ms, "
                 "over %.1f ms: %ld, work median %.2f ms, max %.2f ms (frame %ld in %s), present "
                 "median %.2f ms, max %.2f ms\n",
                 t.size(), at(t, 0.5), at(t, 0.99), t.back(), limitMs_, over_, at(w, 0.5), w.back(),
                 mostWorkFrame_, mostWorkScene_.c_str(), at(p, 0.5), p.back());
}

double msSinceProcessStart() {
    // The 22nd field of /proc/self/stat is the start in ticks since boot; the fields
    // are counted after the program's name, which is in parentheses and may hold spaces.
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    // Skipping the parenthesis and the space makes the first word read field 3; the loop then eats
    // fields 3 to 21.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return 0;
    timespec boot{};
    // This clock counts suspended time too, as the start ticks do.
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowMs =
        static_cast<double>(boot.tv_sec) * 1000 + static_cast<double>(boot.tv_nsec) / 1e6;
    return nowMs -
           static_cast<double>(startTicks) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
