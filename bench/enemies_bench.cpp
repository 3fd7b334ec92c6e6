// A busy fight: 40 enemies of mixed kinds closing in on the character, 100 enemy
// projectiles in flight, 4 lasers casting their rays, 10 saws and a wave spawner, on
// the shipped templates. Reports the frame's cost, heap allocations per steady frame
// (the guns and the spawner are held back and the projectiles are fired outside the
// timing; frames in which an object came or went are not counted as steady), and the
// ratio to the raw Box2D step of the same bodies, in the same run.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/physics/physics.h"
#include "game/class_values.h"
#include "game/enemies/EnemyGun.h"
#include "game/enemies/enemyShot.h"
#include "game/game_types.h"
#include "game/player/MoveScript.h"
#include "median_micros.h"
#include "support/alloc_counter.h"

namespace {

constexpr float kStep = engine::Time::kFixedStep;  // one fixed step per frame
constexpr int kProjectiles = 100;
constexpr int kFramesPerVolley = 150;  // a volley lives 4 s: fire again every 3 s

std::string fightScene() {
    std::string s = R"({"objects": [
    {"name": "Hub", "components": [{"type": "PlayerState", "pfDamagePopup": "#Popup_Damage"}]},
    {"name": "healthbar", "components": [{"type": "HealthBarShrink", "healthAmount": 100000000}],
     "children": [{"name": "bar", "components": [{"type": "Image"}]},
                  {"name": "damagedBar", "components": [{"type": "Image"}]},
                  {"name": "healthAmount", "components": [{"type": "TextLabel"}]}]},
    {"name": "Floor", "tag": "Ground", "layer": "Ground", "position": [0, -0.5],
     "components": [{"type": "BoxArea", "size": [80, 1]}]},
    {"name": "Roof", "tag": "Ground", "layer": "Ground", "position": [0, 20.5],
     "components": [{"type": "BoxArea", "size": [80, 1]}]},
    {"name": "WallL", "tag": "Ground", "layer": "Ground", "position": [-40.5, 10],
     "components": [{"type": "BoxArea", "size": [1, 22]}]},
    {"name": "WallR", "tag": "Ground", "layer": "Ground", "position": [40.5, 10],
     "components": [{"type": "BoxArea", "size": [1, 22]}]},
    {"name": "Player", "tag": "Player", "layer": "Player", "position": [0, 0.75],
     "components": [{"type": "Body", "gravityScale": 3, "freezeRotation": true},
                    {"type": "CapsuleArea", "size": [0.8, 1.5]}],
     "children": [{"name": "Collect", "tag": "Collect", "layer": "Collect",
                   "components": [{"type": "CircleArea", "radius": 0.6, "isTrigger": true}]}]},
    {"name": "Route", "tag": "WayPoints",
     "components": [{"type": "WayPoints", "wayPoints": ["@Route/A", "@Route/B"]}],
     "children": [{"name": "A", "position": [-30, 18]}, {"name": "B", "position": [30, 18]}]},
    {"name": "Spawner", "components": [{"type": "WaveSpawner", "timeBetweenWaves": 100000,
        "spawnPoints": ["@Route/A"],
        "waves": [{"name": "W", "enemy": "#Enemy_Bat", "count": 3, "rate": 2}]}]})";
    const char* kinds[] = {"Enemy_Sword", "Enemy_Undead", "Enemy_Gunner", "Enemy_Orb",
                           "Enemy_Turret"};
    for (int i = 0; i < 40; ++i) {
        const float x = (i % 2 ? 1.0f : -1.0f) * (6.0f + static_cast<float>(i / 2) * 1.5f);
        s += R"(,{"template": ")" + std::string(kinds[i % 5]) + R"(", "position": [)" +
             std::to_string(x) + ", " + std::to_string(1 + (i % 4) * 2) + "]}";
    }
    for (int i = 0; i < 4; ++i)
        s += R"(,{"template": "Hazard_Laser", "position": [)" + std::to_string(-24 + i * 16) +
             R"(, 19], "rotation": [0, 0, -80]})";
    for (int i = 0; i < 10; ++i)
        s +=
            R"(,{"template": "Hazard_Saw", "position": [)" + std::to_string(-35 + i * 7) + ", 12]}";
    return s + "]}";
}

void BM_BusyFight(benchmark::State& state) {
    engine::Log::setSink({});
    engine::TypeRegistry registry;
    engine::registerEngineTypes(registry);
    game::registerGameTypes(registry);
    game::resetClassValues();
    engine::World world(registry, engine::Project::load(GAME_ASSETS_DIR));
    if (!world.loadSceneText(fightScene())) {
        state.SkipWithError(world.lastError().c_str());
        return;
    }
    auto volley = [&world] {
        for (int i = 0; i < kProjectiles; ++i) {
            // Rows above the fight, flying to and fro: they meet nobody.
            const float x = -36.0f + static_cast<float>(i % 25) * 2.9f;
            const float y = 10.0f + static_cast<float>(i / 25) * 2.0f;
            engine::GameObject* p = world.spawn("Bullet_Enemy", {x, y});
            if (!p) continue;
            if (auto* move = p->getComponent<game::MoveScript>())
                move->direction = {i % 2 ? 1.0f : -1.0f, 0};
        }
    };
    // The enemies close in; then the guns and turrets are held back so that the
    // counted frames spawn nothing (their checks still run every frame).
    for (int i = 0; i < 150; ++i) world.step(kStep);
    std::vector<game::EnemyGun*> guns;
    world.findComponents(guns);
    for (auto* g : guns) g->shootingRate = 1e9f, g->shootCooldown = 1e9f;
    std::vector<game::enemyShot*> turrets;
    world.findComponents(turrets);
    for (auto* t : turrets) t->StartTimeBtwShot = 1e9f, t->timeBtwShot = 1e9f;
    for (int i = 0; i < 300; ++i) world.step(kStep);  // the last shots fired burst and go

    uint64_t allocs = 0;
    int64_t steady = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame % kFramesPerVolley == 0) {
            state.PauseTiming();
            volley();
            world.step(kStep);  // the new projectiles' first frame
            state.ResumeTiming();
        }
        // Spawned objects join the end of the list, removed ones leave it.
        const size_t objects = world.objects().size();
        const engine::GameObject* last = world.objects().back().get();
        const uint64_t before = testsupport::allocations();
        world.step(kStep);
        if (world.objects().size() == objects && world.objects().back().get() == last) {
            allocs += testsupport::allocations() - before;
            ++steady;
        }
        ++frame;
    }

    // The frame against a raw Box2D step of the same bodies, interleaved in batches so
    // that machine noise falls on both alike.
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
BENCHMARK(BM_BusyFight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
