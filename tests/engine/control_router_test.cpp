// Where presses at canvas points go, and full-screen panels taking the controls,
// driven as a finger or a key does through the control router.
#include "engine/ui/control_router.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/register_input.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "support/world_fixture.h"

namespace {

using engine::ControlRouter;
using engine::Vec2;

// Records which button ran.
class Log : public engine::Component {
public:
    std::string said;
    void Say(std::string s) { said += s + ";"; }
};

// A HUD with a labelled button, a button with an icon drawn on a glow over it, a
// free label over a third button, and a menu panel (hidden until a test shows it)
// with three buttons in a column; its "Back" is the back button.
constexpr const char* kScene = R"({"objects": [
  {"name": "Log", "components": [{"type": "Log"}]},
  {"name": "Canvas", "children": [
    {"name": "Fire", "position": [1000, 250], "components": [
      {"type": "Button", "size": [140, 140], "target": "@Log", "component": "Log",
       "operation": "Say", "argument": "fire"}],
      "children": [{"name": "Label",
        "components": [{"type": "TextLabel", "size": [140, 40], "sortingOrder": 1}]}]},
    {"name": "Shop", "position": [200, 600], "components": [
      {"type": "Button", "size": [120, 120], "target": "@Log", "component": "Log",
       "operation": "Say", "argument": "shop"}],
      "children": [{"name": "Glow",
        "components": [{"type": "Image", "size": [100, 100], "sortingOrder": 1}],
        "children": [{"name": "Icon",
          "components": [{"type": "Image", "size": [60, 60], "sortingOrder": 2}]}]}]},
    {"name": "Hidden", "position": [640, 100], "components": [
      {"type": "Button", "size": [100, 60], "target": "@Log", "component": "Log",
       "operation": "Say", "argument": "hidden"}]},
    {"name": "Banner", "position": [640, 100], "components": [
      {"type": "TextLabel", "size": [400, 100], "sortingOrder": 5}]},
    {"name": "Menu", "shown": false, "position": [640, 360], "components": [
      {"type": "Panel", "size": [1280, 720], "sortingOrder": 50, "fullScreen": true,
       "backButton": "@Canvas/Menu/Back"}],
      "children": [
        {"name": "Play", "position": [0, 120], "components": [
          {"type": "Button", "size": [300, 80], "sortingOrder": 51, "target": "@Log",
           "component": "Log", "operation": "Say", "argument": "play"}],
          "children": [{"name": "Label", "components": [
            {"type": "TextLabel", "size": [280, 60], "sortingOrder": 52}]}]},
        {"name": "Options", "position": [30, 0], "components": [
          {"type": "Button", "size": [300, 80], "sortingOrder": 51, "target": "@Log",
           "component": "Log", "operation": "Say", "argument": "options"}]},
        {"name": "Back", "position": [0, -120], "components": [
          {"type": "Button", "size": [300, 80], "sortingOrder": 51, "target": "@Log",
           "component": "Log", "operation": "Say", "argument": "back"}]}]}
  ]}
]})";

class Routing : public testsupport::WorldFixture {
protected:
    Routing() {
        registry.add<Log>("Log").op("Say", &Log::Say);
        engine::registerInputTypes(registry, {{"jumpButton", "Jump"}});
        loadInline(kScene);
        router = std::make_unique<ControlRouter>(*world);
    }
    void tap(Vec2 p) {
        router->fingerDown(0, p);
        router->fingerUp(0, p);
    }
    std::string said() {
        std::string s = object("Log").getComponent<Log>()->said;
        object("Log").getComponent<Log>()->said.clear();
        return s;
    }
    void showMenu() {
        world->find("Canvas")->child("Menu")->setActive(true);
        router->update();
    }
    std::unique_ptr<ControlRouter> router;
};

TEST_F(Routing, APressOnALabelOrIconReachesTheButtonItIsDrawnOn) {
    const struct {
        Vec2 at;
        const char* said;
    } cases[] = {
        {{1000, 250}, "fire;"},            // on the label, drawn above the button
        {{1000, 300}, "fire;"},            // on the button beside the label
        {{1000 + 70 + 20, 250}, "fire;"},  // a thumb's width outside
        {{200, 600}, "shop;"},             // on the icon on the glow on the button
        {{640, 100}, ""},                  // a free label over a button blocks it
        {{500, 400}, ""},                  // nothing there
    };
    for (const auto& c : cases) {
        tap(c.at);
        EXPECT_EQ(said(), c.said) << c.at.x << " " << c.at.y;
    }
    // A finger that slides off the button before lifting presses nothing.
    router->fingerDown(1, {1000, 250});
    router->fingerMove(1, {700, 500});
    router->fingerUp(1, {700, 500});
    EXPECT_EQ(said(), "");
}

TEST_F(Routing, AFullScreenPanelTakesTouchesAndKeysAndItsFocusMoves) {
    EXPECT_FALSE(router->panelKey("Return"));  // no panel: the key is the game's
    router->holdButton("jumpButton", ControlRouter::kKeyboard, true);
    ASSERT_TRUE(world->input().held("Jump"));
    showMenu();
    EXPECT_FALSE(world->input().held("jumpButton") || world->input().held("Jump"));
    router->holdButton("jumpButton", ControlRouter::kKeyboard, true);
    EXPECT_FALSE(world->input().held("jumpButton"));

    tap({1000, 250});  // the HUD button under the panel
    EXPECT_EQ(said(), "");
    tap({640, 480});  // the label of the menu's Play
    EXPECT_EQ(said(), "play;");

    // Focus starts on the first button, moves to the nearest one in the direction
    // pressed, stays at the edge; Escape presses the back button wherever the focus is.
    const struct {
        const char* keys;
        const char* said;
    } cases[] = {
        {"Return", "play;"},
        {"Up Return", "play;"},
        {"Down Return", "options;"},
        {"S S Return", "back;"},
        {"W Space", "play;"},
        {"Escape", "back;"},
        {"Z X", ""},  // other keys go nowhere
    };
    for (const auto& c : cases) {
        world->find("Canvas")->child("Menu")->setActive(false);
        showMenu();
        engine::fullScreenPanel(*world)->focus(
            *object("Canvas/Menu/Play").getComponent<engine::Button>());
        std::string keys = c.keys;
        for (size_t at = 0; at < keys.size();) {
            size_t end = keys.find(' ', at);
            if (end == std::string::npos) end = keys.size();
            EXPECT_TRUE(router->panelKey(keys.substr(at, end - at)));
            at = end + 1;
        }
        EXPECT_EQ(said(), c.said) << c.keys;
    }
}

// The engine knows the on-screen controls only from the table it is given.
class NamedControls : public testsupport::WorldFixture {};

TEST_F(NamedControls, OnlyTheNamedControlsPressAsAFingerLandsAndHoldWhatTheySay) {
    registry.add<Log>("Log").op("Say", &Log::Say);
    engine::registerInputTypes(registry, {{"kickButton", "Kick"}});
    loadInline(R"({"objects": [
      {"name": "Log", "components": [{"type": "Log"}]},
      {"name": "Canvas", "children": [
        {"name": "KickButton", "position": [1000, 250], "components": [
          {"type": "Button", "size": [140, 140], "target": "@Log", "component": "Log",
           "operation": "Say", "argument": "kick"}]},
        {"name": "jumpButton", "position": [300, 250], "components": [
          {"type": "Button", "size": [140, 140], "target": "@Log", "component": "Log",
           "operation": "Say", "argument": "jump"}]}]}]})");
    ControlRouter router(*world);
    std::string& said = object("Log").getComponent<Log>()->said;
    const engine::Input& in = world->input();

    router.fingerDown(0, {1000, 250});
    EXPECT_EQ(said, "kick;") << "a named control works as the finger lands";
    router.fingerDown(1, {300, 250});
    EXPECT_EQ(said, "kick;") << "any other button waits for the lift";
    router.fingerUp(1, {300, 250});
    router.fingerUp(0, {1000, 250});
    EXPECT_EQ(said, "kick;jump;");

    router.holdButton("kickButton", ControlRouter::kKeyboard, true);
    router.holdButton("jumpButton", ControlRouter::kKeyboard, true);
    EXPECT_TRUE(in.held("kickButton") && in.held("Kick"));
    EXPECT_TRUE(in.held("jumpButton"));
    EXPECT_FALSE(in.held("Jump")) << "only the table says what a control also holds";
    router.holdButton("kickButton", ControlRouter::kKeyboard, false);
    EXPECT_FALSE(in.held("Kick"));
}

}  // namespace
