// The game in a window: SDL's events drive the input, the world is drawn and heard
// every frame, and the frame time is real time.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "app/browser_loop.h"
#include "app/frame_stats.h"
#include "app/install_layout.h"
#include "app/pause_control.h"
#include "app/runs.h"
#include "app/startup_steps.h"
#include "engine/backend/sdl/event_translator.h"
#include "engine/backend/sdl/graphics.h"
#include "engine/backend/sdl/mixer.h"
#include "engine/backend/sdl/placeholder_ads.h"
#include "engine/backend/sdl/sound_bank.h"
#include "engine/backend/sdl/sound_system.h"
#include "engine/backend/sdl/window.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/atomic_file.h"
#include "engine/services/services.h"
#include "engine/ui/input_recorder.h"
#include "engine/ui/input_script.h"
#include "game/input_bindings.h"
#include "game/state/replay_check.h"
#include "game/ui/GameSettings.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

double now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Why the window could not open, and how to play without one.
std::string noWindow(const std::string& why) {
    return why + "; without a display, run with --headless --frames N (or --seconds S)";
}

class SdlSession {
public:
    ~SdlSession() {
        if (started_) SDL_Quit();
    }
    std::string start() {
        // Touches are read as touches; the mouse events SDL would make of them are not
        // wanted (the translator also ignores any that come).
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return noWindow(std::string("cannot start SDL: ") + SDL_GetError());
        started_ = true;
        // Where no display answers, SDL falls back to drawing off screen: a game nobody
        // sees. That counts as no display, unless SDL_VIDEODRIVER asked for it.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
            return noWindow("no display to open a window on");
        return {};
    }
    // Game controllers: those plugged in already are reported as added, among the next
    // events. "" on success, else why not.
    std::string startControllers() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return SDL_GetError();
        return {};
    }

private:
    bool started_ = false;
};

// Opens the sound device; without one the game plays silent.
void startSound(engine::Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        std::fprintf(stderr, "game: no sound: %s\n", SDL_GetError());
    else if (std::string why = mixer.open(); !why.empty())
        std::fprintf(stderr, "game: no sound: %s\n", why.c_str());
}

// Fits the screen size and the cameras to the window after a resize or at start.
void fitToWindow(engine::World& world, const engine::Window& window,
                 engine::EventTranslator& translator) {
    engine::Vec2 px = window.pixelSize();
    translator.setPointScale(window.pointScale());
    world.services().resizeScreen(static_cast<int>(px.x), static_cast<int>(px.y));
}

// Keeps the window's size in points for the next start; whether it changed.
bool rememberWindowSize(const engine::Window& window, game::GameSettings& settings) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window(), &w, &h);
    w = std::clamp(w, 320, 8192);
    h = std::clamp(h, 180, 8192);
    const bool changed = w != settings.windowWidth || h != settings.windowHeight;
    settings.windowWidth = w;
    settings.windowHeight = h;
    return changed;
}

// Carries a file of the data directory in the recording, if there is one to carry.
void carryDataFile(engine::InputRecorder& recorder, const std::filesystem::path& file) {
    std::vector<uint8_t> bytes;
    if (engine::readFileBounded(file, 1 << 20, bytes)) return;  // none, or none to carry
    recorder.carryFile(file.filename().string(),
                       {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Waits out the rest of a 60 Hz frame where presenting does not wait for the display.
void pace(double frameStart) {
    double deadline = frameStart + kFrameSeconds;
    double left = deadline - now();
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.0015) * 1000));
    while (now() < deadline) {
    }
}

}  // namespace

int runWindow(engine::World& world, const Options& opts, engine::InputScript* script,
              const std::string& scene, WindowReplay replay) {
    StartupSteps& steps = StartupSteps::process();
    // The clips are read on a thread of their own while the window opens, so that
    // neither the first frame nor the first play of a sound waits for them.
    engine::SoundBank bank(world.project().assetsDir / "sounds", engine::Mixer::kSampleRate);
    bank.startLoadingAll();
    SdlSession sdl;
    if (std::string error = sdl.start(); !error.empty()) return fail(error);
    steps.end("SDL");
    game::GameSettings& settings = game::GameSettings::current;  // read at start (main)
    engine::Window window;
    if (std::string error = window.open((std::string("Platformer ") + kVersion).c_str(),
                                        settings.windowWidth, settings.windowHeight);
        !error.empty())
        return fail(noWindow(error));
    steps.end("window");
    if (std::string error = window.createRenderer(); !error.empty()) return fail(noWindow(error));
    steps.end("renderer");
    bool fullscreen = false;   // what the window is; the settings say what it should be
    bool sizeChanged = false;  // saved at the end, not at every step of a drag
    std::string error;
    auto graphics = engine::Graphics::create(*window.renderer(), world.project().assetsDir, error);
    if (!graphics) return fail(error);
    steps.end("font");

    engine::Mixer mixer;  // opened once the first frame is on screen
    engine::SoundSystem sound(bank, mixer);

    engine::EventTranslator translator(world, game::inputBindings());
    PauseControl pause(world);
    if (script) script->setPauseHandler([&pause](bool p) { p ? pause.pause() : pause.resume(); });
    auto ads = std::make_unique<engine::PlaceholderAds>(now);
    engine::PlaceholderAds& advert = *ads;
    world.services().ads().setProvider(std::move(ads));
    world.services().setHasWindow(true);
    fitToWindow(world, window, translator);
    std::unique_ptr<engine::InputRecorder> recorder;
    if (!replay.recordFile.empty()) {
        const engine::Vec2 px = window.pixelSize();
        recorder = std::make_unique<engine::InputRecorder>(
            world, scene, replay.seed, static_cast<int>(px.x), static_cast<int>(px.y));
        for (const char* name : {"player.fun", "settings.json"})
            carryDataFile(*recorder, world.services().dataDir() / name);
        translator.router().setObserver(recorder.get());
    }
    // Writes the recording as it stands; an empty string, or why it could not.
    auto writeRecording = [&]() -> std::string {
        const std::string& text = recorder->text();
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
        auto problem = engine::writeFileAtomic(replay.recordFile, {bytes, text.size()});
        return problem ? *problem : std::string();
    };
    if (recorder) world.services().setReplaySaver(writeRecording);
    steps.end("input");
    if (!loadFirstScene(world, scene)) return 2;
    steps.end("scene");

    bool quit = false;
    double drawnAt = 0;      // when the frame's drawing was done, before presenting it
    double presentedAt = 0;  // and when presenting it returned
    world.setFrameStartHook([&](engine::World& w) {
        // Any advert on screen holds the game as a pause does: the controls are let go.
        translator.setSuspended(pause.ownPause() || w.services().ads().onScreen() > 0);
        translator.router().update();
        for (SDL_Event e; SDL_PollEvent(&e);) translator.handle(e);
        if (script) script->apply(w, translator.router());
        auto asked = translator.takeRequests();
        if (asked.quit) quit = true;
        if (asked.fullscreen) {
            settings.fullscreen = !settings.fullscreen;
            settings.save(w.services().dataDir());
        }
        if (settings.fullscreen != fullscreen) {  // F11, or the settings screen
            window.toggleFullscreen();
            fullscreen = settings.fullscreen;
        }
        if (asked.resized) {
            fitToWindow(w, window, translator);
            if (!fullscreen) sizeChanged = rememberWindowSize(window, settings) || sizeChanged;
        }
        if (advert.showing()) {
            if (asked.resume) advert.close();
        } else if (asked.resume) {
            if (recorder) recorder->resume();
            pause.resume();
        } else if (asked.pause) {
            if (recorder) recorder->pause();
            pause.pause();
        }
        advert.update();
        if (recorder) recorder->checkpointIfDue([&w] { return game::stateHash(w); });
        if (replay.check) replay.check->frame(w);
    });
    world.setDrawHook([&](engine::World& w) {
        graphics->renderer().draw(w, translator.controls());
        if (advert.showing()) {
            double wait = advert.waitLeft();
            graphics->renderer().drawCard("Advert", wait > 0
                                                        ? (wait > 2   ? "You can close it in 3 s"
                                                           : wait > 1 ? "You can close it in 2 s"
                                                                      : "You can close it in 1 s")
                                                        : "Tap or press Escape to close");
        } else if (pause.ownPause()) {
            graphics->renderer().drawCard("Paused", "Tap or press Escape to play");
        }
        drawnAt = now();
        SDL_RenderPresent(window.renderer());
        presentedAt = now();
        sound.update(w);
    });

    // --frames counts frames; --seconds counts the real time of the frames shown.
    const long limit = opts.frames ? *opts.frames : -1;
    const double seconds = opts.seconds ? *opts.seconds : -1;
    std::unique_ptr<FrameStats> stats;
    if (opts.slowFrameMs) {
        stats = std::make_unique<FrameStats>(*opts.slowFrameMs);
        std::fprintf(stderr, "game: drawing with SDL's %s renderer, vsync %s\n",
                     window.driverName(), window.vsync() ? "on" : "off");
    }
    // A first frame, drawn and shown before play, reads the scene's sprites, renders its
    // texts and starts the driver's pipeline, so that the first frame of play does not
    // stall on them.
    graphics->renderer().draw(world, translator.controls());
    steps.end("first draw");
    SDL_RenderPresent(window.renderer());
    steps.firstFrameShown();
    // What the first frame does not need starts once it is on screen.
    if (std::string why = sdl.startControllers(); !why.empty())
        std::fprintf(stderr, "game: no game controllers: %s\n", why.c_str());
    steps.end("controllers");
    startSound(mixer);
    steps.end("sound");
    if (stats) steps.print(stderr);
    double last = now();
    double recent = kFrameSeconds;  // a running mean of frame times
    double work = 0, present = 0;
    // Vsync that does not wait (some drivers, virtual displays) would spin the loop:
    // then the loop paces itself, from the moment that shows.
    // In the browser the page calls each frame, and paces them itself.
    bool pacing = !kBrowserLoop && !window.vsync();
    const bool fixedFrames = recorder || script;
    long frame = 0;
    bool sceneChanged = false;  // whether the last frame played changed the scene
    // Plays and shows one frame; false, having played none, once the run is over.
    auto playFrame = [&] {
        if (quit || world.services().quitRequested() || frame == limit ||
            (seconds >= 0 && world.time().unscaledTime >= seconds))
            return false;
        double start = now();
        if (stats && frame > 0)
            stats->add(frame - 1, {(start - last) * 1000, work * 1000, present * 1000},
                       world.sceneName(), sceneChanged);
        const int sceneBefore = world.sceneBuildIndex();
        world.step(fixedFrames ? kHeadlessFrame : static_cast<float>(start - last));
        sceneChanged = world.sceneBuildIndex() != sceneBefore;
        work = drawnAt - start;
        present = presentedAt - drawnAt;
        if (!kBrowserLoop && !pacing && frame > 30 && recent < kFrameSeconds * 0.6) pacing = true;
        if (pacing) pace(start);
        recent += ((now() - start) - recent) * 0.1;
        last = start;
        ++frame;
        return true;
    };
    if (kBrowserLoop) runBrowserLoop(playFrame, world);  // in the browser, never returns
    while (playFrame()) {
    }
    if (stats) {
        stats->printSummary(stderr);
        std::fprintf(stderr, "game: peak memory %.1f MB\n", peakMegabytes());
    }
    if (recorder)
        recorder->finish(world.time().unscaledTime + static_cast<double>(kHeadlessFrame),
                         game::stateHash(world));
    translator.router().setObserver(nullptr);
    if (recorder) {
        world.services().setReplaySaver({});
        if (std::string problem = writeRecording(); !problem.empty()) return fail(problem);
        std::fprintf(stderr, "game: recorded %.1f s of play in %s\n", world.time().unscaledTime,
                     replay.recordFile.c_str());
    }
    if (sizeChanged) settings.save(world.services().dataDir());
    world.setFrameStartHook({});
    world.setDrawHook({});
    world.services().ads().setProvider(nullptr);
    return 0;
}
