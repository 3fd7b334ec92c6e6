// Stage frames of the combat arena: the countdown, the experience bar, the health bar
// with its number and its trailing bar shrinking after a hit, and the counters. Heap
// allocations are counted over the frames alone (none expected).
#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/services/services.h"
#include "game/class_values.h"
#include "game/combat/HealthBarShrink.h"
#include "game/game_types.h"
#include "game/stages/LevelUp.h"
#include "game/stages/Timer.h"
#include "game_registry.h"
#include "support/alloc_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_StageFrames(benchmark::State& state) {
    bench::GameTypes types;
    engine::World world(types.registry, engine::Project::load(GAME_ASSETS_DIR));
    world.services().setDataDir(std::filesystem::temp_directory_path() / "stage_bench");
    if (!world.loadSceneNow("CombatArena")) {
        state.SkipWithError(world.lastError().c_str());
        return;
    }
    auto& bar = *world.find("healthbar")->getComponent<game::HealthBarShrink>();
    for (int i = 0; i < 60; ++i) world.step(kFrame);

    uint64_t frameAllocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // A hit and a heal at level 3 (the scaled number), outside the count.
        game::LevelUp::level = 3;
        game::Timer::timeLeft = 50;
        bar.heal(1000000000);
        bar.decressDmg(40);
        const uint64_t before = testsupport::allocations();
        for (int f = 0; f < 90; ++f) {
            game::LevelUp::experience = f % 60;
            world.step(kFrame);
        }
        frameAllocs += testsupport::allocations() - before;
        frames += 90;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(frameAllocs) / static_cast<double>(frames);
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_StageFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
