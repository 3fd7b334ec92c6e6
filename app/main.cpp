// The game executable: flags, the first scene, the main loop.
#include <cmath>
#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/input/input_script.h"
#include "engine/services/services.h"
#include "game/class_values.h"
#include "game/game_types.h"

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

void dumpScene(const engine::World& world) {
    for (const auto& o : world.objects()) {
        if (o->removed()) continue;
        engine::Vec3 p = o->transform.position();
        nlohmann::ordered_json line;
        line["name"] = o->name;
        line["path"] = o->path();
        line["tag"] = o->tag;
        line["shown"] = o->activeInHierarchy();
        line["position"] = {p.x, p.y, p.z};
        std::cout << line.dump() << '\n';
    }
}

int fail(const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    game::classValues();  // takes the process-start values before anything runs
    std::string error;
    auto parsed = parseOptions(argc, argv, error);
    if (!parsed) return fail(error);
    const Options& opts = *parsed;
    if (opts.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (opts.headless && !opts.frames && !opts.seconds)
        return fail("--headless needs --frames N or --seconds S");

    engine::Log::printToConsole();
    if (opts.seed) engine::Random::seed(*opts.seed);

    engine::TypeRegistry registry;
    engine::registerEngineTypes(registry);
    game::registerGameTypes(registry);

    engine::Project project;
    std::unique_ptr<engine::InputScript> script;
    try {
        project = engine::Project::load(opts.assetsDir.empty() ? GAME_ASSETS_DIR : opts.assetsDir);
        if (!opts.inputFile.empty())
            script = std::make_unique<engine::InputScript>(engine::InputScript::load(opts.inputFile));
    } catch (const engine::ContentError& e) {
        return fail(e.what());
    }

    engine::World world(registry, project);
    if (!opts.dataDir.empty()) world.services().setDataDir(opts.dataDir);
    if (script) world.setFrameStartHook([&script](engine::World& w) { script->apply(w); });

    std::string scene = opts.scene;
    if (scene.empty()) {
        if (project.scenes.empty()) return fail("the build list in project.json names no scene");
        scene = project.scenes.front();
    }
    engine::Log::setSink({});  // the refusal is printed once, as the exit message
    if (!world.loadSceneNow(scene)) return fail(world.lastError());
    engine::Log::printToConsole();

    if (!opts.headless)
        std::fprintf(stderr, "game: this build has no window yet; running the scene headless "
                             "(see --help)\n");

    long frames = opts.frames ? *opts.frames
                  : opts.seconds ? std::lround(*opts.seconds / kHeadlessFrame)
                                 : std::lround(10.0 / kHeadlessFrame);
    for (long i = 0; i < frames && !world.services().quitRequested(); ++i) world.step(kHeadlessFrame);

    if (opts.dumpScene) dumpScene(world);
    if (opts.dumpRegisters) std::cout << game::dumpRegisters().dump() << '\n';
    return 0;
}
