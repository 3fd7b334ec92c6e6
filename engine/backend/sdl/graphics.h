#pragma once
// Everything drawing needs on one SDL renderer: the font, the text cache, the
// sprites and the renderer itself.
#include <filesystem>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/renderer.h"
#include "engine/backend/sdl/sprite_library.h"
#include "engine/backend/sdl/text_cache.h"

namespace engine {

class Graphics {
public:
    // Starts SDL_ttf and finds the DejaVu font. nullptr and one line in `error` when
    // there is no font or it does not open.
    static std::unique_ptr<Graphics> create(SDL_Renderer& renderer,
                                            const std::filesystem::path& assetsDir,
                                            std::string& error);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    Renderer& renderer() { return renderer_; }
    TextCache& text() { return text_; }
    SpriteLibrary& sprites() { return sprites_; }

private:
    Graphics(SDL_Renderer& renderer, const std::filesystem::path& assetsDir,
             std::filesystem::path font);

    SpriteLibrary sprites_;
    TextCache text_;
    Renderer renderer_;
};

}  // namespace engine
