#pragma once
// A software renderer drawing into memory: screenshots and tests, with no display
// and no video driver.
#include <filesystem>
#include <string>

#include <SDL2/SDL.h>

namespace engine {

class Offscreen {
public:
    Offscreen() = default;
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // "" on success, else why not.
    std::string create(int width, int height);
    SDL_Renderer* renderer() const { return renderer_; }
    // Writes what was drawn as a PNG; "" on success, else why not.
    std::string savePng(const std::filesystem::path& file) const;
    const SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
