// The character of the movement arena: heap allocations per frame while it runs,
// jumps, grabs and slides (none), and per dash; the cost of its four per-frame
// components alone and of a whole arena frame.
#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/input/input.h"
#include "game/class_values.h"
#include "game/game_types.h"
#include "game/player/AnimationScript.h"
#include "game/player/BetterJumping.h"
#include "game/player/Collision.h"
#include "game/player/Movement.h"
#include "support/alloc_counter.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Arena {
    engine::TypeRegistry registry;
    std::unique_ptr<engine::World> world;
    engine::GameObject* player = nullptr;
    uint64_t frame = 0;

    explicit Arena(benchmark::State& state) {
        engine::Log::setSink({});
        engine::registerEngineTypes(registry);
        game::registerGameTypes(registry);
        game::resetClassValues();
        world = std::make_unique<engine::World>(registry, engine::Project::load(GAME_ASSETS_DIR));
        if (!world->loadSceneNow("MovementArena")) {
            state.SkipWithError(world->lastError().c_str());
            return;
        }
        player = world->find("Player");
        // Runs to and fro across the ledge, jumping now and then, and grabs whatever
        // wall it meets: every state of the controller but the dash.
        world->setFrameStartHook([this](engine::World& w) {
            engine::Input& in = w.input();
            const uint64_t f = frame++;
            in.setJoystick((f / 90) % 2 ? -1.0f : 1.0f, (f / 45) % 2 ? 1.0f : 0.0f);
            in.setButton("jumpButton", f % 40 < 3);
            in.setButton("Fire3", (f / 120) % 2 == 1);
            in.setButton("Jump", f % 80 < 20);
        });
        for (int i = 0; i < 600; ++i) world->step(kFrame);  // past the body lookup, warm
    }
    game::Movement& movement() const { return *player->getComponent<game::Movement>(); }
};

void BM_ArenaFrameOutsideADash(benchmark::State& state) {
    Arena arena(state);
    if (!arena.player) return;
    const uint64_t before = testsupport::allocations();
    for (auto _ : state) arena.world->step(kFrame);
    state.counters["allocs_per_frame"] = static_cast<double>(testsupport::allocations() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_ArenaFrameOutsideADash)->Unit(benchmark::kMicrosecond);

// One dash and the 0.8 s of its drag, frame by frame.
void BM_Dash(benchmark::State& state) {
    Arena arena(state);
    if (!arena.player) return;
    const uint64_t before = testsupport::allocations();
    for (auto _ : state) {
        arena.movement().hasDashed = false;
        arena.movement().DashBtn();
        for (int i = 0; i < 50; ++i) arena.world->step(kFrame);
    }
    state.counters["allocs_per_dash"] = static_cast<double>(testsupport::allocations() - before) /
                                        static_cast<double>(state.iterations());
}
BENCHMARK(BM_Dash)->Unit(benchmark::kMicrosecond);

// The character's own per-frame work: three probes, the controller, the jump arc
// and the animation parameters, without the rest of the frame.
void BM_CharacterComponentsPerFrame(benchmark::State& state) {
    Arena arena(state);
    if (!arena.player) return;
    engine::GameObject& p = *arena.player;
    auto& coll = *p.getComponent<game::Collision>();
    auto& move = *p.getComponent<game::Movement>();
    auto& jumping = *p.getComponent<game::BetterJumping>();
    auto& anim = *p.getComponentInChildren<game::AnimationScript>();
    const uint64_t before = testsupport::allocations();
    for (auto _ : state) {
        coll.onFrame();
        move.onFrame();
        jumping.onFrame();
        anim.onFrame();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(testsupport::allocations() - before) /
                                         static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterComponentsPerFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
