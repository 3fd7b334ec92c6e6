#include "engine/backend/sdl/text_cache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kLadderBase = 4;
}

TextCache::TextCache(SDL_Renderer& renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    entries_.reserve(256);
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    for (auto& [px, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

bool TextCache::fontOpens(std::string& error) {
    if (font(24)) return true;
    error = "cannot open the font " + fontFile_.string() + ": " + TTF_GetError();
    return false;
}

TTF_Font* TextCache::font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixels);
    if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_.emplace(pixels, f);  // a failure is kept too, so it is not retried each frame
    return f;
}

namespace {
// Sizes come from a ladder of steps 12% apart, so that a few font sizes serve every
// label (each size is a font opened and kept).
int ladderStep(int pixels) {
    double k = std::round(std::log(static_cast<double>(pixels) / kLadderBase) / std::log(1.12));
    return static_cast<int>(std::lround(kLadderBase * std::pow(1.12, k)));
}
}  // namespace

const TextTexture& TextCache::get(uint64_t key, const std::string& text, int pixels) {
    pixels =
        std::clamp(ladderStep(std::clamp(pixels, kMinPixels, kMaxPixels)), kMinPixels, kMaxPixels);
    Entry& e = entries_[key];
    e.lastUsed = frame_;
    bool near =
        e.tex.pixels > 0 && pixels * 2 <= e.tex.pixels * 3 && pixels * 3 >= e.tex.pixels * 2;
    if (near && e.text == text) return e.tex;
    if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    e.tex = {};
    e.tex.pixels = pixels;
    e.text = text;
    TTF_Font* f = text.empty() ? nullptr : font(pixels);
    if (!f) return e.tex;
    // A line break in the text starts a new line, each centred under the one before.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = text.find('\n') == std::string::npos
                         ? TTF_RenderUTF8_Blended(f, text.c_str(), white)
                         : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
    if (!s) return e.tex;
    e.tex.texture = SDL_CreateTextureFromSurface(&renderer_, s);
    e.tex.width = s->w;
    e.tex.height = s->h;
    SDL_FreeSurface(s);
    if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
    ++renders_;
    return e.tex;
}

void TextCache::endFrame(int frames) {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > static_cast<uint64_t>(frames)) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
