#pragma once
// Draws the world's drawing and UI state into an SDL renderer: the camera's
// viewport with its background, sprites and shapes, lines, particles and world text
// in drawing order, then the screen UI laid out on the 1280x720 canvas and scaled
// to the letterboxed screen. The renderer's output size is the screen.
//
// Steady-state frames allocate nothing: the draw lists and vertex buffers keep their
// capacity, sprites are tessellated once, and text textures are cached per label.
#include <cstdint>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/backend/sdl/geometry_batch.h"
#include "engine/backend/sdl/sprite_library.h"
#include "engine/backend/sdl/text_cache.h"
#include "engine/ui/canvas.h"

namespace engine {

class World;
class Component;
class Camera;
class Widget;
class Button;

// The text cache's key for a label component: its handle, unique among live components.
uint64_t keyOf(const Component& c);

// How the on-screen controls show this frame (from the event translator).
struct ControlsView {
    bool hidden = false;       // a gamepad is in use, or the game is suspended
    bool stickActive = false;  // a finger or the mouse holds the floating stick
    Vec2 stickCentre{};        // canvas point where it landed
};

class Renderer {
public:
    Renderer(SDL_Renderer& renderer, SpriteLibrary& sprites, TextCache& text);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears and draws a whole frame (without presenting it).
    void draw(const World& world, const ControlsView& controls = {});
    // A centred card over a dimmed screen (pause, placeholder advert), on top of
    // whatever is drawn.
    void drawCard(std::string_view title, std::string_view hint);

    Vec2 outputSize() const;

private:
    struct Item {
        int order;
        uint64_t seq;  // creation order, for equal orders
        Component* component;
        int kind;
    };
    enum Kind {
        Sprite_,
        Line_,
        Particles_,
        WorldText_,
        Text_,
        Image_,
        Slider_,
        Panel_,
        Button_,
        Joystick_,
        TouchButton_
    };

    void collect(const World& world);
    void drawWorld(const World& world, const Camera& camera);
    void drawUi(const ControlsView& controls);
    void drawWorldItem(const Item& item);
    void drawWidget(const Item& item, const ControlsView& controls);
    // The camera's background as a vertical gradient texture, made once per colour.
    SDL_Texture* gradient(Color background);
    // The unit square through the map, which must be upright (no rotation).
    void fillRect(const Affine& unitToPixels, Color color);
    // Whether a drawing around `centre` (world units) reaching `radius` misses the view.
    bool offView(Vec2 centre, float radius) const;

    // Canvas rectangle (bottom-left origin) to SDL pixels (top-left origin).
    SDL_FRect toPixels(Rect canvas) const;
    Vec2 toPixels(Vec2 canvas) const;
    void fillRoundRect(SDL_FRect r, float radius, Color color);
    void fillCircle(Vec2 centre, float radius, Color color, int segments = 28);
    // `key` identifies the cached texture; `pixels` is the font size on screen. The
    // text is centred in `box` vertically, and aligned in it (0 left, 1 centre, 2 right).
    // An outline that is not fully transparent rims the letters, a little under a
    // tenth of the font size wide.
    void drawText(uint64_t key, const std::string& text, float pixels, Color color, SDL_FRect box,
                  int align, Color outline = {0, 0, 0, 0});

    SDL_Renderer& sdl_;
    SpriteLibrary& sprites_;
    TextCache& text_;
    GeometryBatch batch_;
    std::vector<Item> worldItems_;
    std::vector<Item> uiItems_;
    std::vector<Vec2> points_;
    Mesh mesh_;
    Vec2 screen_{};
    CanvasMapping canvas_;
    Affine worldToPixels_;
    float pixelsPerUnit_ = 1;
    Vec2 viewMin_{}, viewMax_{};
    Mesh unitRect_, unitCircle_, unitDot_;  // plain shapes of size 1, scaled when drawn
    const Button* focused_ = nullptr;       // this frame's focus on a full-screen panel
    SDL_Texture* gradient_ = nullptr;
    Color gradientColor_{};
};

}  // namespace engine
