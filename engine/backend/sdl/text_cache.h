#pragma once
// Rendered text as textures, kept per label so that a label whose text and pixel size
// stay the same costs no new texture in later frames. Glyphs are rendered white;
// drawing tints them (colour and fade cost nothing here).
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // nullptr for empty text or a failed render
    int width = 0;                   // pixels
    int height = 0;
    int pixels = 0;  // the size it was rendered at; draw it scaled to the size wanted
};

class TextCache {
public:
    // Pixel sizes are clamped to this range.
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 200;

    // TTF_Init must have run. The font file is opened once per pixel size, on first use.
    TextCache(SDL_Renderer& renderer, std::filesystem::path fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture for `text` at about `pixels` for the label `key` (its handle, or any
    // fixed number for the backend's own texts). Re-renders only when the text of that
    // key changed or the size wanted moved beyond a factor of 1.5 of the rendered one,
    // so a label that swells or shrinks costs a few textures, not one a frame.
    const TextTexture& get(uint64_t key, const std::string& text, int pixels);
    // Drops textures of keys not asked for during the last `frames` calls of endFrame().
    void endFrame(int frames = 120);
    // Whether the font opens at all (checked at start so a bad file is one clear error).
    bool fontOpens(std::string& error);

    size_t size() const { return entries_.size(); }
    uint64_t renders() const { return renders_; }  // textures made so far

private:
    struct Entry {
        std::string text;
        TextTexture tex;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(int pixels);

    SDL_Renderer& renderer_;
    std::filesystem::path fontFile_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t renders_ = 0;
};

}  // namespace engine
