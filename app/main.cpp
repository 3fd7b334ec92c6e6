// The game executable: flags, the first scene, and the way it runs.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/dumps.h"
#include "app/install_layout.h"
#include "app/options.h"
#include "app/pause_control.h"
#include "app/runs.h"
#include "app/startup_steps.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "engine/services/atomic_file.h"
#include "engine/services/services.h"
#include "engine/services/temporary_directory.h"
#include "engine/ui/input_script.h"
#include "game/class_values.h"
#include "game/game_types.h"
#include "game/state/replay_check.h"
#include "game/ui/GameSettings.h"

int main(int argc, char** argv) {
    StartupSteps::process().end("before main");
    game::classValues();  // takes the process-start values before anything runs
    std::string error;
    auto parsed = parseOptions(argc, argv, error);
    if (!parsed) return fail(error);
    const Options& opts = *parsed;
    if (opts.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (opts.version) {
        std::printf("platformer %s\n", kVersion);
        return 0;
    }
    const bool timedemo = !opts.timedemo.empty();
    const bool screenshot = !opts.screenshot.empty();
    const bool windowed = !opts.headless && !timedemo && !screenshot;
    if (!opts.frames && !opts.seconds) {
        // A headless script runs to its end.
        if (opts.headless && opts.inputFile.empty())
            return fail("--headless needs --frames N, --seconds S or --input FILE");
        if (screenshot) return fail("--screenshot needs --frames N or --seconds S");
    }

    engine::Log::printToConsole();
    engine::Log::keepLines(false);  // the console has them; nothing in the game reads them back

    engine::TypeRegistry registry;
    engine::registerEngineTypes(registry);
    game::registerGameTypes(registry);

    std::filesystem::path assetsDir = opts.assetsDir;
    if (assetsDir.empty()) {
        assetsDir = findAssetsDir(error);
        if (assetsDir.empty()) return fail(error);
    }
    engine::Project project;
    std::unique_ptr<engine::InputScript> script;
    try {
        project = engine::Project::load(assetsDir);
        const std::string& scriptFile = timedemo ? opts.timedemo : opts.inputFile;
        if (!scriptFile.empty())
            script = std::make_unique<engine::InputScript>(engine::InputScript::load(scriptFile));
    } catch (const engine::ContentError& e) {
        return fail(e.what());
    }

    // A replay starts where its recording did: its scene, its seed, and the save and
    // settings it had (in a folder of its own, so the player's save stays as it was).
    const engine::ReplayHeader* replay =
        script && script->replayHeader() ? &*script->replayHeader() : nullptr;
    std::optional<uint64_t> seed = opts.seed;
    if (!seed && replay) seed = replay->seed;
    if (!seed && !opts.recordFile.empty()) seed = std::random_device{}();
    if (seed) engine::Random::seed(*seed);

    std::unique_ptr<engine::TemporaryDirectory>
        replayDir;  // outlives the world, which waits for its writes
    engine::World world(registry, project);
    if (replay && opts.dataDir.empty() && !timedemo) {
        replayDir = std::make_unique<engine::TemporaryDirectory>("platformer-replay-");
        world.services().setDataDir(replayDir->path());
        for (const engine::ReplayFile& f : script->replayFiles()) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(f.bytes.data());
            if (auto problem =
                    engine::writeFileAtomic(replayDir->path() / f.name, {bytes, f.bytes.size()}))
                return fail(*problem);
        }
    }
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
    // A replay's taps land where they did on the screen it was recorded on.
    if (replay && replay->width > 0 && !windowed)
        world.services().setScreenSize(replay->width, replay->height);
    else
        world.services().setScreenSize(opts.width, opts.height);

    std::string scene = opts.scene;
    if (scene.empty() && replay) scene = replay->scene;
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

    // A replay shows the pause panel's "save replay" entry as its recording did, so the
    // two play alike; saving from a replay keeps nothing.
    if (replay) world.services().setReplaySaver([] { return std::string(); });
    std::unique_ptr<game::ReplayCheck> check;
    if (script && !script->checkpoints().empty() && !timedemo)
        check = std::make_unique<game::ReplayCheck>(*script);
    int code = 0;
    StartupSteps::process().end("project and settings");
    if (windowed) {
        code = runWindow(world, opts, script.get(), scene,
                         {opts.recordFile, seed.value_or(0), check.get()});
    } else if (timedemo) {
        code = runTimedemo(world, opts, *script, scene);
    } else {
        PauseControl pause(world);
        if (script) {
            script->setPauseHandler([&pause](bool p) { p ? pause.pause() : pause.resume(); });
            world.setFrameStartHook([&](engine::World& w) {
                script->apply(w);
                if (check) check->frame(w);
            });
        }
        if (!loadFirstScene(world, scene)) return 2;
        Options run = opts;
        if (script && !opts.frames && !opts.seconds)
            run.frames = static_cast<int>(std::ceil(script->endTime() / kHeadlessFrame)) + 1;
        code = runHeadless(world, run);
        world.setFrameStartHook({});
    }
    if (check && code == 0) std::fprintf(stderr, "game: %s\n", check->verdict().c_str());
    if (code == 0 && opts.dumpScene) dumpScene(world);
    if (code == 0 && opts.dumpRegisters) std::cout << game::dumpRegisters().dump() << '\n';
    return code;
}
