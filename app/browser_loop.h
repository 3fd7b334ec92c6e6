#pragma once
// The frame loop of the browser build: the page calls one frame at a time (at each
// animation frame) instead of the game looping, which would hang the page. Desktop
// builds keep their own loop; there kBrowserLoop is false and runBrowserLoop unused.

namespace engine {
class World;
}

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
inline constexpr bool kBrowserLoop = true;
// Lets the page read `world` while the game runs (web/page_state.cpp).
void showWorldToPage(engine::World& world);
#else
inline constexpr bool kBrowserLoop = false;
#endif

// Tells the page that the first frame is shown, shows it `world`, hands `frame`
// (returning false when the run is over, which the page is told too) to the page's loop
// and never returns: the caller's locals, which the frames use, stay alive for the
// page's life.
template <class Frame>
void runBrowserLoop(Frame& frame, engine::World& world) {
#ifdef __EMSCRIPTEN__
    static Frame* current = &frame;
    showWorldToPage(world);
    // The frames use the callers' locals, which live on the wasm stack. Leaving for the
    // page's loop throws through the callers, and with C++ exceptions on each of them
    // puts the stack pointer back as it leaves: every later call from the page (a
    // frame, an input event) would then overwrite those locals. So the stack pointer is
    // set back to here once the throw is over, before the page runs anything else, and
    // all later calls run below the locals.
    EM_ASM({
        var belowTheLocals = stackSave();
        queueMicrotask(function() { stackRestore(belowTheLocals); });
        if (Module['onFirstFrame']) Module['onFirstFrame']();
    });
    emscripten_set_main_loop(
        [] {
            if ((*current)()) {
                // The frame is on the canvas until this callback returns: a check that
                // reads the canvas with the game's state reads them here.
                EM_ASM({
                    if (Module['onFrameShown']) Module['onFrameShown']();
                });
                return;
            }
            emscripten_cancel_main_loop();
            EM_ASM({
                if (Module['onQuit']) Module['onQuit']();
            });
        },
        0, 1);
#else
    (void)frame;
    (void)world;
#endif
}
