/*
 * Pairs an SDL surface in memory with a software renderer that draws into it, and saves the
 * surface's pixels as a PNG. Creation must succeed before the renderer is used; if it fails
 * partway, the destructor frees what was made.
 */
#include "engine/backend/sdl/offscreen.h"

#include "engine/backend/sdl/png_file.h"

namespace engine {

Offscreen::~Offscreen() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::string Offscreen::create(int width, int height) {
    // ABGR8888 keeps the bytes R, G, B, A in memory on every byte order, as PNG wants.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface_) return std::string("cannot make a drawing surface: ") + SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return std::string("cannot make a software renderer: ") + SDL_GetError();
    return {};
}

std::string Offscreen::savePng(const std::filesystem::path& file) const {
    if (!surface_) return "nothing was drawn";
    SDL_LockSurface(surface_);
    // The pitch goes along because surface rows may be padded.
    std::string error = writePng(file, surface_->w, surface_->h,
                                 static_cast<const uint8_t*>(surface_->pixels), surface_->pitch);
    SDL_UnlockSurface(surface_);
    return error;
}

}  // namespace engine
