#include "engine/backend/sdl/window.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

// Whether the machine has a GPU to render with. On desktop Linux without one (a virtual
// display, a container) OpenGL is Mesa's software rasteriser, which loads a shader
// compiler of some 55 MB and starts a thread per core: start-up took 0.3 to 0.6 s and
// 110 MB under Xvfb, against 0.1 to 0.2 s and 26 MB with SDL's own software renderer
// writing straight to the window. The price is in full-screen menus, which that
// renderer draws more slowly (about 20 ms a frame for the stage selection on a busy
// machine, against 16 with OpenGL); SDL_RENDER_DRIVER=opengl chooses OpenGL again.
// Elsewhere the platform's driver decides.
bool hasGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string Window::open(const char* title, int width, int height) {
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    // SDL_RENDER_DRIVER, when set, chooses instead.
    if (!SDL_getenv("SDL_RENDER_DRIVER") && !hasGpu()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_)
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
