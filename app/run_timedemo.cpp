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
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/services/temporary_directory.h"
#include "engine/ui/input_script.h"
#include "support/alloc_counter.h"

namespace {

// What steady frames allocate: those a second or more after the scene they play was
// loaded (loading and a scene's first frames may allocate, a frame of play should not).
// A spawn allocates for the objects it makes, and a routine for its frame; nothing else
// should.
class SteadyAllocations {
public:
    explicit SteadyAllocations(const engine::World& world) : world_(world) {}

    void beforeFrame() {
        at_ = now();
        loadsBefore_ = world_.sceneLoads();
    }
    void afterFrame() {
        if (world_.sceneLoads() != loadsBefore_) {
            warmFrames_ = 0;
            return;
        }
        if (++warmFrames_ <= kWarmupFrames) return;
        const Counts end = now();
        ++frames_;
        allocations_ += end.allocations - at_.allocations;
        spawns_ += end.spawns.spawns - at_.spawns.spawns;
        spawnAllocations_ += end.spawns.allocations - at_.spawns.allocations;
        otherRoutineFrames_ += (end.routineFrames - at_.routineFrames) -
                               (end.spawns.routineFrames - at_.spawns.routineFrames);
    }

    double perFrame() const { return perSteadyFrame(allocations_); }
    uint64_t outsideSpawnsAndRoutines() const {
        return allocations_ - spawnAllocations_ - otherRoutineFrames_;
    }
    double spawnsPerFrame() const { return perSteadyFrame(spawns_); }
    double perSpawn() const {
        return spawns_ ? static_cast<double>(spawnAllocations_) / static_cast<double>(spawns_)
                       : 0.0;
    }

private:
    static constexpr long kWarmupFrames = 60;
    struct Counts {
        uint64_t allocations = 0;
        engine::World::SpawnCounts spawns;
        uint64_t routineFrames = 0;
    };
    Counts now() const {
        return {testsupport::allocations(), world_.spawnCounts(), engine::Routine::framesMade()};
    }
    double perSteadyFrame(uint64_t n) const {
        return frames_ ? static_cast<double>(n) / static_cast<double>(frames_) : 0.0;
    }

    const engine::World& world_;
    Counts at_;
    uint64_t loadsBefore_ = 0;
    long warmFrames_ = 0;  // frames since the scene was loaded
    long frames_ = 0;      // steady ones
    uint64_t allocations_ = 0, spawns_ = 0, spawnAllocations_ = 0, otherRoutineFrames_ = 0;
};

}  // namespace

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
    world.countSpawnAllocationsWith(&testsupport::allocations);

    long frames = opts.frames
                      ? *opts.frames
                      : std::lround(std::ceil(script.events().back().time / kHeadlessFrame)) + 1;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto frameStart = start;
    double worstMs = 0;
    SteadyAllocations steady(world);
    long ran = 0;
    for (; ran < frames && !world.services().quitRequested(); ++ran) {
        steady.beforeFrame();
        world.step(kHeadlessFrame);
        steady.afterFrame();
        const auto frameEnd = Clock::now();
        worstMs = std::max(
            worstMs, std::chrono::duration<double, std::milli>(frameEnd - frameStart).count());
        frameStart = frameEnd;
    }
    const double seconds = std::chrono::duration<double>(frameStart - start).count();
    world.setFrameStartHook({});
    world.services().finishWrites();  // before the scratch folder goes
    engine::Log::printToConsole();
    std::printf(
        "timedemo: %ld frames in %.3f s, %.0f fps, worst frame %.3f ms, %.2f allocations per "
        "steady frame, peak %.1f MB; of those allocations, %llu in all outside spawns and "
        "routines, %.2f per spawn (%.2f spawns per steady frame)\n",
        ran, seconds, seconds > 0 ? static_cast<double>(ran) / seconds : 0.0, worstMs,
        steady.perFrame(), peakMegabytes(),
        static_cast<unsigned long long>(steady.outsideSpawnsAndRoutines()), steady.perSpawn(),
        steady.spawnsPerFrame());
    return 0;
}
