// The timedemo: a demo script played headless as fast as the machine allows.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "app/frame_stats.h"
#include "app/runs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/services/temporary_directory.h"
#include "engine/ui/input_script.h"
#include "support/alloc_counter.h"

namespace {}  // namespace

int runTimedemo(engine::World& world, const Options& opts, engine::InputScript& script,
                const std::string& scene) {
    if (script.events().empty()) return fail(script.file() + ": no events to play");
    // A demo replays the same run every time.
    if (!opts.seed) engine::Random::seed(1);
    std::unique_ptr<engine::TemporaryDirectory> scratch;
    if (opts.dataDir.empty()) {
        scratch = std::make_unique<engine::TemporaryDirectory>("platformer-timedemo-");
        world.services().setDataDir(scratch->path());
    }
    if (!loadFirstScene(world, scene)) return 2;
    // Only errors reach the console: printing the game's plain lines would time the
    // terminal, not the game.
    engine::Log::setSink([](const engine::LogLine& line) {
        if (line.error) std::fprintf(stderr, "%s\n", line.text.c_str());
    });
    world.setFrameStartHook([&script](engine::World& w) { script.apply(w); });

    long frames = opts.frames
                      ? *opts.frames
                      : std::lround(std::ceil(script.events().back().time / kHeadlessFrame)) + 1;
    // Steady frames are those after the first second: loading and the first frames of
    // a scene may allocate, a frame of play should not (spawns aside).
    constexpr long kWarmupFrames = 60;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto frameStart = start;
    double worstMs = 0;
    uint64_t steadyStartAllocations = 0;
    long ran = 0;
    for (; ran < frames && !world.services().quitRequested(); ++ran) {
        if (ran == kWarmupFrames) steadyStartAllocations = testsupport::allocations();
        world.step(kHeadlessFrame);
        const auto frameEnd = Clock::now();
        worstMs = std::max(
            worstMs, std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
        frameStart = frameEnd;
    }
    const double seconds = std::chrono::duration<double>(frameStart - start).count();
    const long steadyFrames = ran - kWarmupFrames;
    const double steadyAllocations =
        steadyFrames > 0
            ? static_cast<double>(testsupport::allocations() - steadyStartAllocations) /
                  static_cast<double>(steadyFrames)
            : 0.0;
    world.setFrameStartHook({});
    world.services().finishWrites();  // before the scratch folder goes
    engine::Log::printToConsole();
    std::printf(
        "timedemo: %ld frames in %.3f s, %.0f fps, worst frame %.3f ms, %.2f allocations per "
        "steady frame, peak %.1f MB\n",
        ran, seconds, seconds > 0 ? static_cast<double>(ran) / seconds : 0.0, worstMs,
        steadyAllocations, peakMegabytes());
    return 0;
}
