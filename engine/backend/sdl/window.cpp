#include "engine/backend/sdl/window.h"

#include <algorithm>

namespace engine {

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string Window::open(const char* title, int width, int height) {
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    return {};
}

std::string Window::createRenderer() {
    // The platform's accelerated driver, which holds 60 frames a second even where it is
    // Mesa's software OpenGL (a machine without a GPU, a virtual display): most of the
    // start and of the memory there are its own (the context takes about 80 ms and loads
    // some 90 MB, LLVM most of it). SDL's own software renderer shows the first frame
    // sooner (90 ms after the process started, 22 MB), but draws the stage selection at
    // 24 ms a frame and a boss stage at 75. SDL_RENDER_DRIVER=software with
    // SDL_FRAMEBUFFER_ACCELERATION=0 chooses it (without the second, SDL shows the
    // software renderer's frames through OpenGL and pays for both).
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return {};
}

const char* Window::driverName() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "none";
}

void Window::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vec2 Window::pixelSize() const {
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

Vec2 Window::pointScale() const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 px = pixelSize();
    return {px.x / static_cast<float>(std::max(ww, 1)), px.y / static_cast<float>(std::max(wh, 1))};
}

}  // namespace engine
