// Drawing into an offscreen surface: what lands where, sprites and their mirror
// image, letterbox bars, and frames that allocate nothing once warm.
#include <memory>
#include <utility>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/graphics.h"
#include "engine/backend/sdl/offscreen.h"
#include "engine/services/services.h"
#include "engine/ui/text_label.h"
#include "game/input_bindings.h"
#include "game/ui/register.h"
#include "support/alloc_counter.h"
#include "support/world_fixture.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

class Drawing : public testsupport::WorldFixture {
protected:
    Drawing() {
        game::registerUi(registry);
        game::registerScreenControls(registry);
        // An arrow that points right: a mirrored one points left.
        assets.write("sprites/arrow.json", R"({"size": [2, 1], "shapes": [
            {"type": "polygon", "points": [[0, -0.5], [1, 0], [0, 0.5]], "color": "FF0000"}]})");
        assets.write("sprites/broken.json", R"({"shapes": [{"type": "hexagon"}]})");
    }

    // Draws the scene into a surface of this size; the screen the game sees is the same.
    void start(std::string_view scene, int w = 1280, int h = 720) {
        makeWorld();
        world->services().setScreenSize(w, h);
        loadInline(scene);
        ASSERT_EQ(offscreen.create(w, h), "");
        std::string error;
        graphics = engine::Graphics::create(*offscreen.renderer(), assets.path(), error);
        ASSERT_TRUE(graphics) << error;
    }
    void draw() { graphics->renderer().draw(*world); }
    // The pixel at (x, y) of the screen, y counted from the bottom as the game does.
    Rgba at(int x, int y) const {
        const SDL_Surface* s = offscreen.surface();
        const auto* row = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    bool red(int x, int y) const {
        Rgba p = at(x, y);
        return p.r > 200 && p.g < 60 && p.b < 60;
    }

    engine::Offscreen offscreen;
    std::unique_ptr<engine::Graphics> graphics;
};

// The camera shows 24 x 13.5 units: at 1280x720 a unit is 53.33 pixels and the world
// origin is the screen centre.
constexpr const char* kArrows = R"({"objects": [
  {"name": "Cam", "components": [{"type": "Camera", "background": "000000"},
                                 {"type": "ControllingCameraAspectScript"}]},
  {"name": "Right", "position": [-4, 0],
    "components": [{"type": "SpriteRenderer", "sprite": "arrow"}]},
  {"name": "Left", "position": [4, 0], "scale": [-1, 1],
    "components": [{"type": "SpriteRenderer", "sprite": "arrow"}]},
  {"name": "Flipped", "position": [0, 3],
    "components": [{"type": "SpriteRenderer", "sprite": "arrow", "flipX": true}]},
  {"name": "Broken", "position": [0, -3],
    "components": [{"type": "SpriteRenderer", "sprite": "broken",
     "size": [1, 1], "color": "00FF00"}]}
]})";

TEST_F(Drawing, SpritesFollowTheirTransformAndMirrorWithANegativeScale) {
    start(kArrows);
    draw();
    const float ppu = 720 / 13.5f;
    auto px = [&](float wx) { return static_cast<int>(640 + wx * ppu); };
    auto py = [&](float wy) { return static_cast<int>(360 + wy * ppu); };
    EXPECT_TRUE(red(px(-4 + 0.2f), py(0)));  // points right: its body is right of the origin
    EXPECT_FALSE(red(px(-4 - 0.2f), py(0)));
    EXPECT_TRUE(red(px(4 - 0.2f), py(0)));  // mirrored
    EXPECT_FALSE(red(px(4 + 0.2f), py(0)));
    EXPECT_TRUE(red(px(-0.2f), py(3)));  // flipped
    EXPECT_FALSE(red(px(0.2f), py(3)));
    // A bad sprite file is one error line naming the file and the shape, and the object
    // is drawn as its plain shape instead.
    Rgba g = at(px(0), py(-3));
    EXPECT_TRUE(g.g > 200 && g.r < 60) << g.r << " " << g.g << " " << g.b;
    auto errs = errors();
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_NE(errs[0].find("broken.json: shapes[0]: expected \"type\" to be one of"),
              std::string::npos)
        << errs[0];
    draw();
    EXPECT_EQ(errors().size(), 1u);  // once, not every frame
}

TEST_F(Drawing, AScreenOfAnotherShapeGetsBarsAndTheCanvasScalesIntoTheRest) {
    // 4:3: the camera and canvas take a 1024x576 band in the middle of 1024x768.
    start(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "background": "3080FF"},
                                     {"type": "ControllingCameraAspectScript"}]},
      {"name": "Canvas", "children": [
        {"name": "Corner", "position": [40, 700], "components": [
          {"type": "Image", "size": [60, 30], "color": "FF0000"}]}]}]})",
          1024, 768);
    draw();
    Rgba bar = at(512, 20), view = at(512, 384);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0);
    EXPECT_GT(view.b, 150);
    // The canvas point (40, 700) is at 0.8 scale in the band that starts 96 pixels up.
    EXPECT_TRUE(red(static_cast<int>(40 * 0.8f), static_cast<int>(96 + 700 * 0.8f)));
    EXPECT_FALSE(red(static_cast<int>(40 * 0.8f), 768 - 20));
}

TEST_F(Drawing, AFullScreenPanelHidesTheControlsAndRingsItsFocusedButton) {
    start(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "background": "000000"},
                                     {"type": "ControllingCameraAspectScript"}]},
      {"name": "Canvas", "children": [
        {"name": "Stick", "position": [170, 150],
          "components": [{"type": "Joystick", "size": [200, 200], "color": "FFFFFF"}]},
        {"name": "Jump", "position": [1160, 130],
          "components": [{"type": "TouchButton", "buttonName": "jumpButton", "size": [150, 150]}],
          "children": [{"name": "Label", "components": [
            {"type": "Image", "size": [40, 40], "color": "FF0000", "sortingOrder": 1}]}]},
        {"name": "Menu", "shown": false, "position": [640, 360], "components": [
          {"type": "Panel", "size": [1280, 720], "color": "00000000", "fullScreen": true}],
          "children": [
            {"name": "Play", "components": [
              {"type": "Button", "size": [200, 60], "color": "0000FF"}]},
            {"name": "Quit", "position": [0, -160], "components": [
              {"type": "Button", "size": [200, 60], "color": "0000FF"}]}]}]}]})");
    draw();
    EXPECT_GT(at(170, 150).r, 100);
    EXPECT_TRUE(red(1160, 130));
    object("Canvas").child("Menu")->setActive(true);
    draw();
    EXPECT_LT(at(170, 150).r, 60);  // the background
    EXPECT_FALSE(red(1160, 130));
    auto ringed = [&](int y) {
        Rgba p = at(640, y);
        return p.r > 200 && p.g > 150 && p.b < 100;
    };
    EXPECT_TRUE(ringed(360 + 30 + 3));
    EXPECT_FALSE(ringed(200 + 30 + 3));
}

// White digits on a pale sky: the outline rims them in dark, and only where the
// letters are, in the canvas or in the world.
TEST_F(Drawing, AnOutlinedTextReadsOnAPaleBackground) {
    start(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "background": "DDEEFF"},
                                     {"type": "ControllingCameraAspectScript"}]},
      {"name": "Plain", "position": [0, 3], "components": [{"type": "TextLabel", "world": true,
        "text": "88", "fontSize": 1.5, "size": [4, 2]}]},
      {"name": "Rimmed", "position": [0, -3], "components": [{"type": "TextLabel", "world": true,
        "text": "88", "fontSize": 1.5, "size": [4, 2], "outline": "1E1E28"}]},
      {"name": "Canvas", "children": [
        {"name": "Plain", "position": [200, 360], "components": [
          {"type": "TextLabel", "text": "88", "fontSize": 60, "size": [200, 80]}]},
        {"name": "Rimmed", "position": [1080, 360], "components": [
          {"type": "TextLabel", "text": "88", "fontSize": 60, "size": [200, 80],
           "outline": "1E1E28"}]}]}]})");
    draw();
    // Dark and white pixels in a box of the screen (bottom-left origin).
    auto count = [&](int cx, int cy, int halfW, int halfH) {
        std::pair<int, int> darkAndWhite{0, 0};
        for (int y = cy - halfH; y <= cy + halfH; ++y)
            for (int x = cx - halfW; x <= cx + halfW; ++x) {
                Rgba p = at(x, y);
                if (p.r + p.g + p.b < 200) ++darkAndWhite.first;
                if (p.r > 240 && p.g > 240 && p.b > 240) ++darkAndWhite.second;
            }
        return darkAndWhite;
    };
    const int ppu = static_cast<int>(720 / 13.5f);
    struct Case {
        const char* what;
        int x, y, halfW, halfH;
        bool rimmed;
    } cases[] = {
        {"canvas, plain", 200, 360, 100, 40, false},
        {"canvas, rimmed", 1080, 360, 100, 40, true},
        {"world, plain", 640, 360 + 3 * ppu, 2 * ppu, ppu, false},
        {"world, rimmed", 640, 360 - 3 * ppu, 2 * ppu, ppu, true},
    };
    for (const Case& c : cases) {
        auto [dark, white] = count(c.x, c.y, c.halfW, c.halfH);
        EXPECT_GT(white, 200) << c.what << ": the letters";
        if (c.rimmed)
            EXPECT_GT(dark, white / 4) << c.what;
        else
            EXPECT_EQ(dark, 0) << c.what;
    }
    EXPECT_EQ(count(640, 360, 100, 40).first, 0) << "no rim where there is no text";
}

// A line break in a label's text (the shop's key warning has one) starts a second
// line under the first instead of drawing a box for it.
TEST_F(Drawing, ALineBreakStartsANewLine) {
    start(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "background": "000000"},
                                     {"type": "ControllingCameraAspectScript"}]},
      {"name": "Canvas", "children": [
        {"name": "Two", "position": [640, 360], "components": [
          {"type": "TextLabel", "text": "88\n88", "fontSize": 60, "size": [600, 200]}]}]}]})");
    draw();
    auto white = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Rgba p = at(x, y); p.r > 240 && p.g > 240 && p.b > 240) ++n;
        return n;
    };
    EXPECT_GT(white(590, 362, 690, 440), 200) << "the first line, above the middle";
    EXPECT_GT(white(590, 280, 690, 358), 200) << "the second, below it";
    EXPECT_EQ(white(700, 280, 940, 440), 0) << "nothing beside them";
}

constexpr const char* kBusy = R"({"objects": [
  {"name": "Cam", "components": [{"type": "Camera"}, {"type": "ControllingCameraAspectScript"}]},
  {"name": "Thing", "position": [1, 1],
    "components": [{"type": "SpriteRenderer", "sprite": "arrow"}]},
  {"name": "Box", "position": [-2, 1],
    "components": [{"type": "SpriteRenderer", "shape": "circle"}]},
  {"name": "Beam", "components": [{"type": "LineRenderer", "start": [0, 0], "end": [5, 2]}]},
  {"name": "Sparks", "components": [{"type": "ParticleEffect", "playOnAwake": true, "loop": true}]},
  {"name": "Popup", "position": [0, 2], "components": [
     {"type": "TextLabel", "world": true, "text": "123", "fontSize": 0.5, "size": [3, 1]}]},
  {"name": "Canvas", "children": [
    {"name": "Timer", "position": [640, 680],
      "components": [{"type": "TextLabel", "text": "58", "size": [200, 50],
                      "outline": "1E1E28"}]},
    {"name": "Bar", "position": [200, 680],
      "components": [{"type": "Image", "fillAmount": 0.5, "size": [300, 30]}]},
    {"name": "Level", "position": [200, 640],
      "components": [{"type": "Slider", "value": 0.3, "size": [300, 12]}]},
    {"name": "Card", "position": [640, 360], "components": [{"type": "Panel", "size": [300, 200]}]},
    {"name": "Go", "position": [640, 360], "components": [{"type": "Button", "size": [200, 60]}]},
    {"name": "Stick", "position": [170, 150],
      "components": [{"type": "Joystick", "size": [200, 200]}]},
    {"name": "Jump", "position": [1160, 130],
      "components": [{"type": "TouchButton", "buttonName": "jumpButton", "size": [150, 150]}]}
  ]}
]})";

TEST_F(Drawing, SteadyFramesAllocateNothingAndUnchangedTextIsRenderedOnce) {
    start(kBusy);
    for (int i = 0; i < 5; ++i) {
        frames(1);
        draw();
    }
    uint64_t renders = graphics->text().renders();
    EXPECT_EQ(renders, 2u);  // the popup and the timer, each once
    uint64_t before = testsupport::allocations();
    for (int i = 0; i < 30; ++i) draw();
    EXPECT_EQ(testsupport::allocations() - before, 0u);
    EXPECT_EQ(graphics->text().renders(), renders);

    // A changed label is rendered again, once.
    object("Canvas/Timer").getComponent<engine::TextLabel>()->text = "57";
    draw();
    draw();
    EXPECT_EQ(graphics->text().renders(), renders + 1);
}

}  // namespace
