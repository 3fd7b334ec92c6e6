#pragma once
// The game's window and its renderer: resizable, vsync where the driver has it,
// fullscreen on request.
#include <string>

#include <SDL2/SDL.h>

#include "engine/core/math.h"

namespace engine {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // SDL's video subsystem must be up. "" on success, else why not.
    std::string open(const char* title, int width, int height);
    // The renderer of the open window (with the GL context, the slow part where OpenGL
    // is Mesa's software rasteriser). "" on success, else why not.
    std::string createRenderer();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether presenting waits for the display (else the app paces frames itself).
    bool vsync() const { return vsync_; }
    // The SDL render driver in use ("opengl", "software"...).
    const char* driverName() const;

    void toggleFullscreen();
    // The drawing size in pixels, and pixels per window point (high-density screens).
    Vec2 pixelSize() const;
    Vec2 pointScale() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool fullscreen_ = false;
};

}  // namespace engine
