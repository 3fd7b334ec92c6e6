// ControllingCameraAspectScript: the camera keeps a 16:9 picture with bars around it.
#include <gtest/gtest.h>

#include "engine/gfx/camera.h"
#include "engine/services/services.h"
#include "game/ui/ControllingCameraAspectScript.h"
#include "support/game_fixture.h"

namespace {

using game::ControllingCameraAspectScript;

void expectRect(engine::Rect got, engine::Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-5);
    EXPECT_NEAR(got.y, want.y, 1e-5);
    EXPECT_NEAR(got.w, want.w, 1e-5);
    EXPECT_NEAR(got.h, want.h, 1e-5);
}

TEST(ControllingCameraAspectScript, BarsGoWhereTheScreenIsTooLongOrTooWide) {
    struct Case {
        float w, h;
        engine::Rect want;
    } cases[] = {
        {1280, 720, {0, 0, 1, 1}},
        {1024, 768, {0, 0.125f, 1, 0.75f}},                       // 4:3: bars top and bottom
        {1440, 720, {1.0f / 18, 0, 8.0f / 9, 1}},                 // 2:1: bars left and right
        {720, 1280, {0, (1 - 0.31640625f) / 2, 1, 0.31640625f}},  // a phone held upright
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        expectRect(ControllingCameraAspectScript::viewportFor(c.w, c.h), c.want);
    }
}

class CameraAspect : public testsupport::GameFixture {};

TEST_F(CameraAspect, SetsTheViewportWhenTheSceneStartsAndOnEachWindowResize) {
    makeGameWorld();
    world->services().setScreenSize(1024, 768);
    loadInline(R"({"objects": [{"name": "Cam", "components": [
        {"type": "Camera"}, {"type": "ControllingCameraAspectScript"}]}]})");
    auto& camera = *object("Cam").getComponent<engine::Camera>();
    expectRect(camera.viewport, {0, 0.125f, 1, 0.75f});
    // Later changes of the screen are not followed by the component itself.
    world->services().setScreenSize(1440, 720);
    frames(3);
    expectRect(camera.viewport, {0, 0.125f, 1, 0.75f});
    // The window's resize does reach it.
    world->services().resizeScreen(1440, 720);
    expectRect(camera.viewport, {1.0f / 18, 0, 8.0f / 9, 1});
}

}  // namespace
