// Headless runs: a fixed frame time, and a screenshot of the last frame if asked.
#include <cmath>
#include <memory>

#include <SDL2/SDL.h>

#include "app/runs.h"
#include "engine/backend/sdl/graphics.h"
#include "engine/backend/sdl/offscreen.h"
#include "engine/core/world.h"
#include "engine/services/services.h"

int runHeadless(engine::World& world, const Options& opts) {
    long frames = opts.frames    ? *opts.frames
                  : opts.seconds ? std::lround(*opts.seconds / kHeadlessFrame)
                                 : 0;
    // The drawing keeps no state from frame to frame but its caches, so drawing only
    // the last frame gives the same picture as drawing every one.
    engine::Offscreen offscreen;
    std::unique_ptr<engine::Graphics> graphics;
    if (!opts.screenshot.empty()) {
        std::string error = offscreen.create(opts.width, opts.height);
        if (error.empty())
            graphics =
                engine::Graphics::create(*offscreen.renderer(), world.project().assetsDir, error);
        if (!graphics) return fail(error);
    }
    for (long i = 0; i < frames && !world.services().quitRequested(); ++i) {
        if (graphics && i == frames - 1)
            world.setDrawHook([&graphics](engine::World& w) { graphics->renderer().draw(w); });
        world.step(kHeadlessFrame);
    }
    if (graphics) {
        if (frames == 0) graphics->renderer().draw(world);
        if (std::string error = offscreen.savePng(opts.screenshot); !error.empty())
            return fail(error);
        world.setDrawHook({});
    }
    return 0;
}
