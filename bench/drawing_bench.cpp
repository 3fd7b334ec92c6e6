// Drawing a stage's frame into an offscreen surface (the Snack1 stage with its HUD and
// touch controls), finding the widget under a finger there, as each press does, and the
// sound system's and the main camera's looks at the stage, as every frame does.
#include <benchmark/benchmark.h>

#include "engine/backend/sdl/graphics.h"
#include "engine/backend/sdl/mixer.h"
#include "engine/backend/sdl/offscreen.h"
#include "engine/backend/sdl/sound_bank.h"
#include "engine/backend/sdl/sound_system.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/gfx/camera.h"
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

// Without a sound device: the cost is the look at the sources, not the mixing.
void BM_SoundSystemSnack1(benchmark::State& state) {
    Snack1 s;
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    engine::SoundBank bank(std::filesystem::path(GAME_ASSETS_DIR) / "sounds",
                           engine::Mixer::kSampleRate);
    engine::Mixer mixer;
    engine::SoundSystem sound(bank, mixer);
    for (auto _ : state) sound.update(*s.world);
}
BENCHMARK(BM_SoundSystemSnack1)->Unit(benchmark::kNanosecond);

void BM_MainCameraSnack1(benchmark::State& state) {
    Snack1 s;
    if (!s.error.empty()) return state.SkipWithError(s.error.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(engine::Camera::main(*s.world));
}
BENCHMARK(BM_MainCameraSnack1)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
