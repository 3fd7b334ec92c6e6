// SDL events in, input state out: the backend's event translation without a window.
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/event_translator.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "game/input_bindings.h"
#include "support/sdl_events.h"
#include "support/world_fixture.h"

namespace {

class Counter : public engine::Component {
public:
    int hits = 0;
    int misses = 0;
    void Hit() { ++hits; }
    void Miss() { ++misses; }
};

// The stage's controls on the 1280x720 canvas: the stick bottom left, the jump
// button bottom right, the dash control beside it, and a menu button in the middle
// that a dimmed panel can cover; a full-screen card, hidden, with Resume (its back
// button, a hit) over Quit (a miss).
constexpr const char* kControls = R"({"objects": [
  {"name": "Player", "components": [{"type": "Counter"}]},
  {"name": "Canvas", "children": [
    {"name": "Stick", "position": [170, 150],
      "components": [{"type": "Joystick", "size": [200, 200]}]},
    {"name": "Jump", "position": [1160, 130], "components": [
      {"type": "TouchButton", "buttonName": "jumpButton", "size": [150, 150]}]},
    {"name": "dashButton", "position": [1010, 260], "components": [
      {"type": "Button", "size": [110, 110], "target": "@Player", "component": "Counter",
       "operation": "Hit"}]},
    {"name": "Menu", "position": [640, 360], "components": [
      {"type": "Button", "size": [200, 80], "target": "@Player", "component": "Counter",
       "operation": "Hit"}],
      "children": [{"name": "Label",
        "components": [{"type": "TextLabel", "size": [200, 80], "text": "Play"}]}]},
    {"name": "Dim", "shown": false, "position": [640, 360], "components": [
      {"type": "Panel", "size": [1280, 720], "sortingOrder": 10}]},
    {"name": "Card", "shown": false, "position": [640, 360], "components": [
      {"type": "Panel", "size": [1280, 720], "sortingOrder": 20, "fullScreen": true,
       "backButton": "@Canvas/Card/Resume"}],
      "children": [
        {"name": "Resume", "position": [0, 60], "components": [
          {"type": "Button", "size": [300, 80], "sortingOrder": 21, "target": "@Player",
           "component": "Counter", "operation": "Hit"}]},
        {"name": "Quit", "position": [0, -60], "components": [
          {"type": "Button", "size": [300, 80], "sortingOrder": 21, "target": "@Player",
           "component": "Counter", "operation": "Miss"}]}]}
  ]}
]})";

class Translation : public testsupport::WorldFixture {
protected:
    Translation() {
        registry.add<Counter>("Counter").op("Hit", &Counter::Hit).op("Miss", &Counter::Miss);
        game::registerScreenControls(registry);
        loadInline(kControls);
        world->services().setScreenSize(1280, 720);
        translator = std::make_unique<engine::EventTranslator>(*world, game::inputBindings());
    }

    engine::Input& in() { return world->input(); }
    int hits() { return object("Player").getComponent<Counter>()->hits; }
    int misses() { return object("Player").getComponent<Counter>()->misses; }
    // A frame boundary: the edges of the frame before end.
    void nextFrame() { in().beginFrame(); }

    void finger(Uint32 type, SDL_FingerID id, float cx, float cy, float w = 1280, float h = 720) {
        translator->handle(testsupport::sdl::finger(type, id, cx, cy, w, h));
    }
    void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        translator->handle(testsupport::sdl::mouse(type, x, y, which));
    }
    void key(SDL_Scancode code, bool down) {
        translator->handle(testsupport::sdl::key(code, down));
    }
    void pad(SDL_GameControllerButton b, bool down) {
        translator->handle(testsupport::sdl::pad(b, down));
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) {
        translator->handle(testsupport::sdl::axis(a, value));
    }

    std::unique_ptr<engine::EventTranslator> translator;
};

TEST_F(Translation, TwoFingersSteerAndJumpEachOnItsOwn) {
    // The stick floats: it centres where the thumb lands, even beside the drawn stick.
    finger(SDL_FINGERDOWN, 1, 300, 120);
    finger(SDL_FINGERMOTION, 1, 400, 120);
    EXPECT_FLOAT_EQ(in().horizontal(), 1);
    EXPECT_FLOAT_EQ(in().vertical(), 0);
    EXPECT_TRUE(translator->controls().stickActive);
    EXPECT_NEAR(translator->controls().stickCentre.x, 300, 1e-3);
    EXPECT_NEAR(translator->controls().stickCentre.y, 120, 1e-3);

    finger(SDL_FINGERDOWN, 2, 1160, 130);
    EXPECT_TRUE(in().pressed("jumpButton"));
    EXPECT_TRUE(in().held("jumpButton"));
    finger(SDL_FINGERMOTION, 1, 300, 170);  // half way up
    EXPECT_NEAR(in().horizontal(), 0, 1e-6);
    EXPECT_NEAR(in().vertical(), 0.5f, 1e-6);

    nextFrame();
    finger(SDL_FINGERUP, 1, 300, 170);
    EXPECT_EQ(in().horizontal(), 0);
    EXPECT_EQ(in().vertical(), 0);
    EXPECT_TRUE(in().held("jumpButton"));
    EXPECT_FALSE(in().pressed("jumpButton"));
    finger(SDL_FINGERUP, 2, 1160, 130);
    EXPECT_FALSE(in().held("jumpButton"));
    EXPECT_TRUE(in().released("jumpButton"));
}

TEST_F(Translation, TouchAreasReachBeyondTheDrawingButNotIntoTheBars) {
    // 30 canvas pixels outside the jump button's drawing still holds it.
    finger(SDL_FINGERDOWN, 1, 1160 - 75 - 30, 130);
    EXPECT_TRUE(in().held("jumpButton"));
    finger(SDL_FINGERUP, 1, 1160 - 75 - 30, 130);

    // A screen wider than 16:9 has bars left and right: 1600x720 puts the canvas at
    // x 160..1440. A touch in the left bar does nothing; the same canvas point of the
    // stick, mapped onto that screen, steers.
    world->services().setScreenSize(1600, 720);
    finger(SDL_FINGERDOWN, 3, 100, 150, 1600, 720);
    finger(SDL_FINGERMOTION, 3, 150, 150, 1600, 720);
    EXPECT_EQ(in().horizontal(), 0);
    EXPECT_FALSE(translator->controls().stickActive);
    finger(SDL_FINGERUP, 3, 150, 150, 1600, 720);
    finger(SDL_FINGERDOWN, 4, 160 + 170, 150, 1600, 720);
    finger(SDL_FINGERMOTION, 4, 160 + 170 - 100, 150, 1600, 720);
    EXPECT_FLOAT_EQ(in().horizontal(), -1);
}

TEST_F(Translation, MouseClicksButtonsOnReleaseAndMadeUpMouseEventsAreIgnored) {
    // SDL's mouse events copied from touches carry SDL_TOUCH_MOUSEID: ignored, or a tap
    // would count twice.
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(hits(), 0);

    // Window pixels, y down: (640, 360) is the canvas centre, on the label of the button.
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    EXPECT_EQ(hits(), 0);
    mouse(SDL_MOUSEBUTTONUP, 645, 362);
    EXPECT_EQ(hits(), 1);
    ASSERT_TRUE(in().hasPointer());
    EXPECT_EQ(in().pointer(), (engine::Vec2{645, 358}));

    // Let go away from it: no click.
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    mouse(SDL_MOUSEMOTION, 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    EXPECT_EQ(hits(), 1);

    // A panel drawn over it takes the click away.
    object("Canvas").child("Dim")->setActive(true);
    mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    mouse(SDL_MOUSEBUTTONUP, 640, 360);
    EXPECT_EQ(hits(), 1);
    object("Canvas/Dim").setActive(false);

    // The dash control acts as the finger lands.
    finger(SDL_FINGERDOWN, 7, 1010, 260);
    EXPECT_EQ(hits(), 2);
    finger(SDL_FINGERUP, 7, 1010, 260);
    EXPECT_EQ(hits(), 2);
}

TEST_F(Translation, KeyboardDrivesTheStickButtonsAndKeys) {
    struct Case {
        SDL_Scancode key;
        std::vector<std::string> buttons, keys;
        engine::Vec2 stick;
    } cases[] = {
        {SDL_SCANCODE_SPACE, {"jumpButton", "Jump"}, {}, {}},
        {SDL_SCANCODE_LSHIFT, {"Fire3"}, {}, {}},
        {SDL_SCANCODE_C, {"dashButton"}, {}, {}},
        {SDL_SCANCODE_Z, {}, {"Z"}, {}},
        {SDL_SCANCODE_X, {}, {"X"}, {}},
        {SDL_SCANCODE_LEFT, {}, {}, {-1, 0}},
        {SDL_SCANCODE_A, {}, {}, {-1, 0}},
        {SDL_SCANCODE_RIGHT, {}, {}, {1, 0}},
        {SDL_SCANCODE_D, {}, {}, {1, 0}},
        {SDL_SCANCODE_UP, {}, {}, {0, 1}},
        {SDL_SCANCODE_W, {}, {}, {0, 1}},
        {SDL_SCANCODE_DOWN, {}, {}, {0, -1}},
        {SDL_SCANCODE_S, {}, {}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.key));
        nextFrame();
        key(c.key, true);
        for (const auto& b : c.buttons) EXPECT_TRUE(in().pressed(b) && in().held(b)) << b;
        for (const auto& k : c.keys) EXPECT_TRUE(in().keyPressed(k) && in().keyHeld(k)) << k;
        EXPECT_EQ((engine::Vec2{in().horizontal(), in().vertical()}), c.stick);
        nextFrame();
        key(c.key, false);
        for (const auto& b : c.buttons) EXPECT_TRUE(in().released(b) && !in().held(b)) << b;
        for (const auto& k : c.keys) EXPECT_TRUE(in().keyReleased(k) && !in().keyHeld(k)) << k;
        EXPECT_EQ((engine::Vec2{in().horizontal(), in().vertical()}), (engine::Vec2{}));
    }
    // C also presses the on-screen dash control, once per key press (not per repeat).
    EXPECT_EQ(hits(), 1);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.scancode = SDL_SCANCODE_C;
    key(SDL_SCANCODE_C, true);
    repeat.key.repeat = 1;
    translator->handle(repeat);
    EXPECT_EQ(hits(), 2);
    // The control's name may start with a capital, as a scene's object names often do.
    key(SDL_SCANCODE_C, false);
    object("Canvas/dashButton").name = "DashButton";
    key(SDL_SCANCODE_C, true);
    EXPECT_EQ(hits(), 3);

    // Space held by the keyboard and a finger on the jump button: up only when both are.
    key(SDL_SCANCODE_SPACE, true);
    finger(SDL_FINGERDOWN, 1, 1160, 130);
    key(SDL_SCANCODE_SPACE, false);
    EXPECT_TRUE(in().held("jumpButton"));
    finger(SDL_FINGERUP, 1, 1160, 130);
    EXPECT_FALSE(in().held("jumpButton"));

    key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_TRUE(translator->takeRequests().pause);
    key(SDL_SCANCODE_F11, true);
    EXPECT_TRUE(translator->takeRequests().fullscreen);
}

TEST_F(Translation, GamepadDrivesTheSameStateAndHidesTheTouchControls) {
    EXPECT_FALSE(translator->controls().hidden);
    pad(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(in().held("jumpButton") && in().held("Jump"));
    EXPECT_TRUE(translator->controls().hidden);
    pad(SDL_CONTROLLER_BUTTON_A, false);
    pad(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_TRUE(in().keyPressed("Z"));
    pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_TRUE(in().held("Fire3"));
    pad(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(hits(), 1);

    axis(SDL_CONTROLLER_AXIS_LEFTX, 4000);  // inside the dead zone
    EXPECT_EQ(in().horizontal(), 0);
    axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // SDL's stick y points down
    EXPECT_FLOAT_EQ(in().horizontal(), -1);
    EXPECT_FLOAT_EQ(in().vertical(), 1);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_FLOAT_EQ(in().horizontal(), 1);

    pad(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(translator->takeRequests().pause);

    // A touch brings the on-screen controls back.
    finger(SDL_FINGERDOWN, 1, 600, 600);
    EXPECT_FALSE(translator->controls().hidden);
}

// The keys and buttons are the game's table: another table moves them, and a name in it
// that is no key or gamepad button is reported once, naming the action, and left out.
TEST_F(Translation, TheBindingsTableDecidesWhatKeysAndButtonsDo) {
    using Does = engine::InputBinding::Does;
    const engine::InputBindings table = {
        {"Jump", Does::HoldButton, "jumpButton", {"J", "Spacebar"}, {"rightshoulder"}},
        {"Grab the wall", Does::HoldButton, "Fire3", {}, {"lefttrigger", "paddle9"}},
    };
    translator = std::make_unique<engine::EventTranslator>(*world, table);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "input bindings: \"Jump\" names the key \"Spacebar\", which is "
                            "not one; it is left out",
                            "input bindings: \"Grab the wall\" names the gamepad button or "
                            "trigger \"paddle9\", which is not one; it is left out"}));
    key(SDL_SCANCODE_J, true);
    EXPECT_TRUE(in().held("jumpButton") && in().held("Jump"));
    key(SDL_SCANCODE_J, false);
    key(SDL_SCANCODE_SPACE, true);  // the game's Space, not in this table
    pad(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_FALSE(in().held("jumpButton"));
    pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    EXPECT_TRUE(in().held("jumpButton"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);  // unbound here
    EXPECT_FALSE(in().held("Fire3"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_TRUE(in().held("Fire3"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    EXPECT_FALSE(in().held("Fire3"));
}

TEST_F(Translation, LosingFocusLetsGoOfEverythingAndAsksToPause) {
    key(SDL_SCANCODE_RIGHT, true);
    key(SDL_SCANCODE_LSHIFT, true);
    finger(SDL_FINGERDOWN, 1, 1160, 130);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    translator->handle(focus);
    EXPECT_TRUE(translator->takeRequests().pause);
    EXPECT_EQ(in().horizontal(), 0);
    EXPECT_FALSE(in().held("Fire3"));
    EXPECT_FALSE(in().held("jumpButton"));

    // Suspended, a tap on a control only asks to resume.
    translator->setSuspended(true);
    finger(SDL_FINGERDOWN, 2, 1160, 130);
    EXPECT_FALSE(in().held("jumpButton"));
    EXPECT_TRUE(translator->takeRequests().resume);
    key(SDL_SCANCODE_P, true);
    EXPECT_TRUE(translator->takeRequests().resume);
    SDL_Event background{};
    background.type = SDL_APP_DIDENTERBACKGROUND;
    translator->setSuspended(false);
    translator->handle(background);
    EXPECT_TRUE(translator->takeRequests().pause);
}

TEST_F(Translation, AFullScreenPanelTakesTheKeysAndThePad) {
    key(SDL_SCANCODE_RIGHT, true);
    pad(SDL_CONTROLLER_BUTTON_A, true);
    object("Canvas").child("Card")->setActive(true);
    // Space would jump; on the card it presses the focused button, the first one.
    key(SDL_SCANCODE_SPACE, true);
    EXPECT_FALSE(in().held("jumpButton") || in().held("Jump"));
    EXPECT_EQ(in().horizontal(), 0);
    EXPECT_EQ(hits(), 1);
    key(SDL_SCANCODE_SPACE, false);
    key(SDL_SCANCODE_RIGHT, false);  // a key let go on the card stays let go after it

    key(SDL_SCANCODE_DOWN, true);
    key(SDL_SCANCODE_RETURN, true);
    EXPECT_EQ(misses(), 1);
    key(SDL_SCANCODE_ESCAPE, true);  // back: Resume, wherever the focus is
    EXPECT_EQ(hits(), 2);
    EXPECT_FALSE(translator->takeRequests().pause);
    key(SDL_SCANCODE_P, true);
    EXPECT_TRUE(translator->takeRequests().pause);

    pad(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(hits(), 3);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);  // pushed down: one step
    axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    pad(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(misses(), 2);
    EXPECT_EQ(in().vertical(), 0);
    pad(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(hits(), 4);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0);

    object("Canvas/Card").setActive(false);
    translator->router().update();
    EXPECT_EQ(in().horizontal(), 0);
    key(SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(in().held("jumpButton") && in().held("Jump"));

    // The window's own card (paused, an advert) has one button: these press it.
    translator->setSuspended(true);
    for (SDL_Scancode k : {SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE}) {
        key(k, true);
        EXPECT_TRUE(translator->takeRequests().resume) << SDL_GetScancodeName(k);
        key(k, false);
    }
    pad(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(translator->takeRequests().resume);
    EXPECT_TRUE(translator->controls().hidden);
}

}  // namespace
