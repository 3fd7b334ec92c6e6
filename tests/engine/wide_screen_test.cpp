// A phone wider than 16:9: the screen UI reaches the screen's real edges instead of
// staying inside the world's bars, and a finger there reaches it.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_script.h"
#include "engine/ui/widget.h"
#include "support/world_fixture.h"

namespace {

class WideScreen : public testsupport::WorldFixture {
protected:
    ~WideScreen() override { engine::setCanvasScreen({1280, 720}); }
    engine::Rect rect(const char* path) {
        return object(path).getComponent<engine::Widget>()->canvasRect();
    }
};

constexpr const char* kHud = R"({"objects": [
    {"name": "Stick", "position": [190, 170], "components": [{"type": "Joystick", "size": [240, 240]}]},
    {"name": "Jump", "position": [1160, 140],
     "components": [{"type": "TouchButton", "buttonName": "jumpButton", "size": [170, 170]}],
     "children": [{"name": "Label", "position": [-100, 0],
                   "components": [{"type": "TextLabel", "size": [170, 40]}]}]},
    {"name": "Clock", "position": [640, 684], "components": [{"type": "TextLabel", "size": [140, 44]}]},
    {"name": "Backdrop", "position": [640, 360], "components": [{"type": "Panel", "size": [1280, 720]}]}]})";

TEST_F(WideScreen, TheHudKeepsToTheScreensSidesAndAFingerThereReachesIt) {
    loadInline(kHud);
    struct Case {
        float width, height, overhang;
    } cases[] = {{1280, 720, 0}, {2400, 1080, 160}, {1024, 768, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::setCanvasScreen({c.width, c.height});
        EXPECT_NEAR(engine::canvasOverhang(), c.overhang, 1e-3);
        EXPECT_NEAR(rect("Stick").x, 70 - c.overhang, 1e-3);
        EXPECT_NEAR(rect("Jump").x, 1075 + c.overhang, 1e-3);
        // The label moves with its button, though it sits nearer the middle.
        EXPECT_NEAR(rect("Jump/Label").x, 975 + c.overhang, 1e-3);
        EXPECT_NEAR(rect("Clock").x, 570, 1e-3);
        EXPECT_NEAR(rect("Backdrop").x, -c.overhang, 1e-3);
        EXPECT_NEAR(rect("Backdrop").w, 1280 + 2 * c.overhang, 1e-3);
    }
    // At 20:9 the jump button's middle is past the canvas's right side, and a tap
    // there presses it.
    engine::setCanvasScreen({2400, 1080});
    auto script = engine::InputScript::parse("0 tap 1320 140", "test");
    world->setFrameStartHook([&script](engine::World& w) { script.apply(w); });
    frames(1);
    EXPECT_TRUE(world->input().pressed("jumpButton"));
}

}  // namespace
