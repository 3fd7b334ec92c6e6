// A scene reached through a menu button takes a tap on its very first frame: its
// objects have started by then, as those of a scene loaded at once have.
#include <gtest/gtest.h>

#include "support/shipped_scene.h"

namespace {

class SceneFirstFrame : public testsupport::ShippedScene {};

TEST_F(SceneFirstFrame, ATapOnTheShopsFirstFrameReachesAStartedShop) {
    load("Game");
    tap("Canvas/Shop");
    for (int i = 0; i < 600 && world->sceneName() != "Shop"; ++i) frames(1);
    ASSERT_EQ(world->sceneName(), "Shop");
    tap("Canvas/KeyX1");
    for (const std::string& e : errors()) EXPECT_TRUE(e.starts_with("not found save")) << e;
}

}  // namespace
