// Loading a stage drawn as a grid: the whole scene load of the largest one (read,
// expand, merge, build and start every object), and the grid's expansion alone.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/fields.h"
#include "engine/core/json_file.h"
#include "engine/core/stage_grid.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game_registry.h"

namespace {

// The largest stage drawn as a grid.
constexpr const char* kStage = "Snack18";

void BM_LoadGridStage(benchmark::State& state) {
    bench::GameTypes types;
    engine::World world(types.registry, engine::Project::load(GAME_ASSETS_DIR));
    world.services().setDataDir(std::filesystem::temp_directory_path() / "grid_stage_bench");
    for (auto _ : state)
        if (!world.loadSceneNow(kStage)) {
            state.SkipWithError(world.lastError().c_str());
            return;
        }
}
BENCHMARK(BM_LoadGridStage)->Unit(benchmark::kMillisecond);

void BM_ExpandGrid(benchmark::State& state) {
    const auto project = engine::Project::load(GAME_ASSETS_DIR);
    const nlohmann::json scene = engine::readJsonFile(project.scenePath(kStage));
    engine::LoadContext ctx;
    ctx.file = kStage;
    ctx.templateExists = [&](std::string_view name) {
        return std::filesystem::exists(project.templatePath(name));
    };
    size_t objects = 0;
    for (auto _ : state) objects += engine::expandGrid(scene.at("grid"), ctx).size();
    state.SetItemsProcessed(static_cast<int64_t>(objects));
}
BENCHMARK(BM_ExpandGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
