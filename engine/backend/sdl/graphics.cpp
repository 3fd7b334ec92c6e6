/*
 * Builds the drawing objects for one SDL renderer in the order they depend on each other: SDL_ttf,
 * a font path, then the object holding sprites, text and renderer. A step that fails puts its
 * reason in the error text and yields null.
 */
#include "engine/backend/sdl/graphics.h"

#include <SDL2/SDL_ttf.h>

#include "engine/backend/sdl/font_path.h"

namespace engine {

Graphics::Graphics(SDL_Renderer& renderer, const std::filesystem::path& assetsDir,
                   std::filesystem::path font)
    : sprites_(assetsDir / "sprites"),
      text_(renderer, std::move(font)),
      renderer_(renderer, sprites_, text_) {}

Graphics::~Graphics() = default;

std::unique_ptr<Graphics> Graphics::create(SDL_Renderer& renderer,
                                           const std::filesystem::path& assetsDir,
                                           std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    auto font = findDejaVuFont();
    if (!font) {
        error = missingFontMessage();
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Graphics> g(new Graphics(renderer, assetsDir, *font));
    if (!g->text_.fontOpens(error)) return nullptr;
    return g;
}

}  // namespace engine
