// The undead boss's heaviest moment, on the shipped templates: the boss in its attack
// cycle, ten undead minions closing in, a rectangle rain and an aimed rain of
// explosions, and the boss's guns firing in their volleys. Reports the frame's cost,
// heap allocations per steady frame (frames in which an object came or went, the
// rain's and the guns' spawns among them, are not counted as steady), and the ratio
// to the raw Box2D step of the same bodies, in the same run.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/physics/physics.h"
#include "game/class_values.h"
#include "game/game_types.h"
#include "median_micros.h"
#include "support/alloc_counter.h"

namespace {

constexpr float kStep = engine::Time::kFixedStep;  // one fixed step per frame

std::string undeadScene() {
    std::string s = R"({"objects": [
    {"name": "Hub", "components": [{"type": "PlayerState", "pfDamagePopup": "#Popup_Damage"}]},
    {"name": "healthbar", "components": [{"type": "HealthBarShrink", "healthAmount": 100000000}],
     "children": [{"name": "bar", "components": [{"type": "Image"}]},
                  {"name": "damagedBar", "components": [{"type": "Image"}]},
                  {"name": "healthAmount", "components": [{"type": "TextLabel"}]}]},
    {"name": "Floor", "tag": "Ground", "layer": "Ground", "position": [0, -0.5],
     "components": [{"type": "BoxArea", "size": [40, 1]}]},
    {"name": "WallL", "tag": "Ground", "layer": "Ground", "position": [-20.5, 8],
     "components": [{"type": "BoxArea", "size": [1, 18]}]},
    {"name": "WallR", "tag": "Ground", "layer": "Ground", "position": [20.5, 8],
     "components": [{"type": "BoxArea", "size": [1, 18]}]},
    {"name": "Player", "tag": "Player", "layer": "Player", "position": [-8, 0.75],
     "components": [{"type": "Body", "gravityScale": 3, "freezeRotation": true},
                    {"type": "CapsuleArea", "size": [0.8, 1.5]}],
     "children": [{"name": "Collect", "tag": "Collect", "layer": "Collect",
                   "components": [{"type": "CircleArea", "radius": 0.6, "isTrigger": true}]}]},
    {"template": "Boss_Undead", "position": [8, 1.3],
     "overrides": {"BossDamgad": {"Health": 100000000}}},
    {"name": "Rain", "components": [{"type": "UndeadSquarRespawm", "PointOfShow": "#Undead_Warning",
     "ExplosionRespawm": "#Undead_Explosion", "RandX1": -18, "RandX2": 18, "RandY1": 0.5, "RandY2": 6}]},
    {"template": "Undead_AimedRain", "position": [0, 8]})";
    for (int i = 0; i < 10; ++i)
        s += R"(,{"template": "Enemy_Undead", "position": [)" + std::to_string(-2 + i * 1.6) +
             ", 0.55]}";
    return s + "]}";
}

void BM_UndeadRain(benchmark::State& state) {
    engine::Log::setSink({});
    engine::Random::seed(7);
    engine::TypeRegistry registry;
    engine::registerEngineTypes(registry);
    game::registerGameTypes(registry);
    game::resetClassValues();
    engine::World world(registry, engine::Project::load(GAME_ASSETS_DIR));
    if (!world.loadSceneText(undeadScene())) {
        state.SkipWithError(world.lastError().c_str());
        return;
    }
    for (int i = 0; i < 100; ++i) world.step(kStep);

    uint64_t allocs = 0;
    int64_t steady = 0;
    for (auto _ : state) {
        // Spawned objects join the end of the list, removed ones leave it.
        const size_t objects = world.objects().size();
        const engine::GameObject* last = world.objects().back().get();
        const uint64_t before = testsupport::allocations();
        world.step(kStep);
        if (world.objects().size() == objects && world.objects().back().get() == last) {
            allocs += testsupport::allocations() - before;
            ++steady;
        }
    }

    b2World& raw = world.physics().box2d();
    std::vector<double> ratios;
    for (int round = 0; round < 7; ++round) {
        const double frameUs = medianMicros([&] { world.step(kStep); }, 5, 10);
        const double rawUs = medianMicros([&] { raw.Step(kStep, 8, 3); }, 5, 10);
        ratios.push_back(frameUs / rawUs);
    }
    std::nth_element(ratios.begin(), ratios.begin() + 3, ratios.end());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(std::max<int64_t>(steady, 1));
    state.counters["steady_frames"] = static_cast<double>(steady);
    state.counters["ratio_vs_raw_box2d"] = ratios[3];
}
// 48 s of frames: the rectangle rain lasts 50 s from the first frame.
BENCHMARK(BM_UndeadRain)->Iterations(2400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
