// Drawing a stage's frame into an offscreen surface (the Snack1 stage with its HUD and
// touch controls), and finding the widget under a finger there, as each press does.
#include <benchmark/benchmark.h>

#include "engine/backend/sdl/graphics.h"
#include "engine/backend/sdl/offscreen.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/services/services.h"
#include "engine/ui/pointer.h"
#include "game/class_values.h"
#include "game/game_types.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Snack1 {
    engine::TypeRegistry registry;
    std::unique_ptr<engine::World> world;
    engine::Offscreen offscreen;
    std::unique_ptr<engine::Graphics> graphics;
    std::string error;

    Snack1() {
        engine::Log::setSink({});
        engine::registerEngineTypes(registry);
        game::registerGameTypes(registry);
        game::resetClassValues();
        world = std::make_unique<engine::World>(registry, engine::Project::load(GAME_ASSETS_DIR));
        world->services().setDataDir(std::filesystem::temp_directory_path() / "drawing_bench");
        if (!world->loadSceneNow("Snack1")) {
            error = world->lastError();
            return;
        }
        for (int i = 0; i < 60; ++i) world->step(kFrame);
        error = offscreen.create(1280, 720);
        if (error.empty())
            graphics = engine::Graphics::create(*offscreen.renderer(), GAME_ASSETS_DIR, error);
    }
};

void BM_DrawSnack1(benchmark::State& state) {
    Snack1 s;
    if (!s.graphics) return state.SkipWithError(s.error.c_str());
    for (auto _ : state) s.graphics->renderer().draw(*s.world);
}
BENCHMARK(BM_DrawSnack1)->Unit(benchmark::kMicrosecond);

void BM_WidgetUnderAFinger(benchmark::State& state) {
    Snack1 s;
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(engine::widgetAt(*s.world, {1100, 120}));
}
BENCHMARK(BM_WidgetUnderAFinger)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
