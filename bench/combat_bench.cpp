// Combat frames: the weapon turning with the steering, shots in flight, popups rising
// and fading and the hit counter counting. Heap allocations are counted over the frames
// without a spawn (none expected), not over the spawns and the spawned objects' first
// frame.
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "game/class_values.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/HitCounter.h"
#include "game/combat/wepn.h"
#include "game/game_types.h"
#include "game/player/Movement.h"
#include "game_registry.h"
#include "support/alloc_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60;

constexpr const char* kScene = R"({"objects": [
    {"name": "Hub", "components": [{"type": "PlayerState", "pfDamagePopup": "#Popup_Damage"}]},
    {"name": "Counter", "components": [{"type": "TextLabel"}, {"type": "Animator"}, {"type": "HitCounter"}]},
    {"name": "Hand", "position": [0, 1], "children": [{"template": "Weapon"}]},
    {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -1], "components": [
        {"type": "BoxArea", "size": [200, 1]}]}]})";

void BM_CombatFrames(benchmark::State& state) {
    bench::GameTypes types;
    engine::World world(types.registry, engine::Project::load(GAME_ASSETS_DIR));
    if (!world.loadSceneText(kScene)) {
        state.SkipWithError(world.lastError().c_str());
        return;
    }
    game::wepn& weapon = *world.find("Hand/Weapon")->getComponent<game::wepn>();
    for (int i = 0; i < 120; ++i) world.step(kFrame);

    uint64_t frameAllocs = 0;
    int64_t frames = 0;
    auto step = [&world](int f) {
        game::Movement::moveInputs = (f / 30) % 2 ? -1.0f : 1.0f;
        game::HitCounter::EnemyHit = f % 4 == 0;
        world.step(kFrame);
    };
    for (auto _ : state) {
        // Spawns may allocate, in the call and in the new objects' first frame: ten
        // shots and ten popups, outside the count.
        for (int i = 0; i < 10; ++i) {
            world.time().time += 0.2;
            weapon.ShotBtn();
            game::DamagePopup::Create({static_cast<float>(i), 2, 0}, 100 + i, i % 3 == 0);
        }
        step(0);
        const uint64_t before = testsupport::allocations();
        for (int f = 1; f < 60; ++f) step(f);
        frameAllocs += testsupport::allocations() - before;
        frames += 59;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(frameAllocs) / static_cast<double>(frames);
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_CombatFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
