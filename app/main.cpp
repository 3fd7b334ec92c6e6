// The game executable: flags, the first scene, and the way it runs.
#include <iostream>
#include <memory>

#include "app/dumps.h"
#include "app/options.h"
#include "app/runs.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/services/services.h"
#include "engine/ui/input_script.h"
#include "game/class_values.h"
#include "game/game_types.h"
#include "game/ui/GameSettings.h"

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
    const bool timedemo = !opts.timedemo.empty();
    const bool screenshot = !opts.screenshot.empty();
    const bool windowed = !opts.headless && !timedemo && !screenshot;
    if (!opts.frames && !opts.seconds) {
        if (opts.headless) return fail("--headless needs --frames N or --seconds S");
        if (screenshot) return fail("--screenshot needs --frames N or --seconds S");
    }

    engine::Log::printToConsole();
    if (opts.seed) engine::Random::seed(*opts.seed);

    engine::TypeRegistry registry;
    engine::registerEngineTypes(registry);
    game::registerGameTypes(registry);

    engine::Project project;
    std::unique_ptr<engine::InputScript> script;
    try {
        project = engine::Project::load(opts.assetsDir.empty() ? GAME_ASSETS_DIR : opts.assetsDir);
        const std::string& scriptFile = timedemo ? opts.timedemo : opts.inputFile;
        if (!scriptFile.empty())
            script = std::make_unique<engine::InputScript>(engine::InputScript::load(scriptFile));
    } catch (const engine::ContentError& e) {
        return fail(e.what());
    }

    engine::World world(registry, project);
    if (!opts.dataDir.empty()) world.services().setDataDir(opts.dataDir);
    // A timedemo without --data-dir saves in a folder of its own, opened later.
    if (!timedemo || !opts.dataDir.empty()) {
        const std::string& problem = world.services().openDataDir();
        // A player in the window plays on without saving; a scripted run stops here.
        if (!problem.empty() && !windowed) return fail(problem);
        if (!problem.empty()) engine::Log::error(problem + ": the game cannot save");
        // The player's settings hold in every run, so a test or a demo plays what a
        // player sees. A timedemo keeps its scratch folder's defaults.
        game::GameSettings::current = game::GameSettings::load(world.services().dataDir());
        game::GameSettings::current.applySound();
    }
    world.services().setScreenSize(opts.width, opts.height);

    std::string scene = opts.scene;
    if (scene.empty()) {
        if (project.scenes.empty()) return fail("the build list in project.json names no scene");
        scene = project.scenes.front();
    }
    if (project.sceneIndex(scene) < 0) {
        std::string known;
        for (const std::string& name : project.scenes) known += (known.empty() ? "" : ", ") + name;
        return fail("unknown scene \"" + scene + "\": the build list of " +
                    (project.assetsDir / "project.json").string() + " has " +
                    (known.empty() ? "none" : known));
    }

    int code = 0;
    if (windowed) {
        code = runWindow(world, opts, script.get(), scene);
    } else {
        if (script && !timedemo)
            world.setFrameStartHook([&script](engine::World& w) { script->apply(w); });
        if (timedemo) {
            code = runTimedemo(world, opts, *script, scene);
        } else {
            if (!loadFirstScene(world, scene)) return 2;
            code = runHeadless(world, opts);
        }
    }
    if (code == 0 && opts.dumpScene) dumpScene(world);
    if (code == 0 && opts.dumpRegisters) std::cout << game::dumpRegisters().dump() << '\n';
    return code;
}
