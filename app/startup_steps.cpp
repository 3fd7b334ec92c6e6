/*
 * Stores the moment each start-up step ended, in call order; durations are worked out only when
 * printing, as differences between neighbours.
 */
#include "app/startup_steps.h"

#include "app/frame_stats.h"

void StartupSteps::end(const char* step) {
    // Once the array is full, further steps are dropped.
    if (count_ < kMaxSteps) steps_[static_cast<size_t>(count_++)] = {step, msSinceProcessStart()};
}

void StartupSteps::firstFrameShown() {
    end("first present");
    shown_ = count_ - 1;
}

void StartupSteps::print(std::FILE* out) const {
    std::fputs("game: start-up:", out);
    double last = 0;
    for (int i = 0; i < count_; ++i) {
        const Step& s = steps_[static_cast<size_t>(i)];
        // shown_ stays -1 until a first frame is marked; without the second test, step 0 would
        // then match.
        const bool firstAfter = i == shown_ + 1 && shown_ >= 0;
        std::fprintf(out, "%s %s %.1f ms",
                     firstAfter ? "; after it:"
                     : i        ? ","
                                : "",
                     s.name, s.endMs - last);
        // Steps ending at 10 and 29 ms print as 10.0 and 19.0.
        last = s.endMs;
        if (i == shown_)
            std::fprintf(out, "; first frame shown %.0f ms after the process started", s.endMs);
    }
    std::fprintf(out, "; peak %.1f MB\n", peakMegabytes());
}

StartupSteps& StartupSteps::process() {
    static StartupSteps steps;
    return steps;
}
