/*
 * Drives a following camera through small scenes and checks where it ends up. Each test loads a
 * scene and steps frames; most then move the hero, or give its body a velocity, and read the
 * camera's world position back. The first frame matters: it places the camera on its goal at once,
 * so the tests that measure smoothing run one frame before moving the hero.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/gfx/camera_follow.h"
#include "engine/physics/body.h"
#include "support/world_fixture.h"

namespace {

// A camera 10 units behind at z -10, a target with no body (so it faces its right side).
constexpr const char* kStill = R"({"objects": [
    {"name": "Hero", "position": [10, 1]},
    {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera"},
        {"type": "CameraFollow", "target": "@Hero", "lag": 1, "lookAhead": 2,
         "offset": [0, 2.5], "minY": 0}]}]})";

class CameraFollowTest : public testsupport::WorldFixture {
protected:
    // Looks the object up on each call and returns a copy, so a test can keep an old position and
    // compare it after more frames.
    engine::Vec3 cam() { return object("Cam").transform.position(); }
    void moveHero(engine::Vec3 p) { object("Hero").transform.setPosition(p); }
};

TEST_F(CameraFollowTest, StartsFramedThenClosesMostOfTheGapInLagSecondsAndStopsAtMinY) {
    loadInline(kStill);
    frames(1);
    EXPECT_NEAR(cam().x, 12, 1e-4);  // 2 ahead of the hero, no pan at the start
    // The hero's y of 1 plus the offset of 2.5.
    EXPECT_NEAR(cam().y, 3.5, 1e-4);
    EXPECT_EQ(cam().z, -10);

    moveHero({20, 1, 0});
    seconds(1);
    EXPECT_NEAR(cam().x, 22 - 0.5, 0.01);  // 5% of the 10-unit gap is left
    seconds(4);
    EXPECT_NEAR(cam().x, 22, 1e-3);

    moveHero({20, -10, 0});
    seconds(5);
    // The unclamped goal would be -10 + 2.5 = -7.5; minY holds the camera at 0.
    EXPECT_NEAR(cam().y, 0, 1e-3);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CameraFollowTest, StaysSidewaysWithinMinXAndMaxX) {
    std::string scene = kStill;
    // The 9 is the exact length of the text being replaced. If kStill changes so that the text is
    // not found, replace throws std::out_of_range.
    scene.replace(scene.find(R"("minY": 0)"), 9, R"("minY": 0, "minX": -5, "maxX": 5)");
    loadInline(scene);
    frames(1);
    EXPECT_NEAR(cam().x, 5, 1e-4) << "started framed, but no further right than maxX";
    struct Case {
        // The goal is heroX + 2 before clamping: -18 becomes -5, 2 stays, and 22 becomes 5.
        float heroX, wantX;
    } cases[] = {{-20, -5}, {0, 2}, {20, 5}};
    for (const Case& c : cases) {
        moveHero({c.heroX, 1, 0});
        seconds(5);
        EXPECT_NEAR(cam().x, c.wantX, 1e-3) << "hero at " << c.heroX;
        EXPECT_NEAR(cam().y, 3.5, 1e-3) << "still following upward";
    }
}

TEST_F(CameraFollowTest, EndsInTheSamePlaceWhateverTheFrameRate) {
    // The constant is ln 20, so a whole lag of one second leaves 1/20 of the gap. Half a second
    // leaves the square root of that, about 0.224, which puts the camera near 19.76.
    const float want = 22 - 10 * std::exp(-2.9957323f * 0.5f);
    for (float fps : {30.0f, 60.0f, 120.0f}) {
        loadInline(kStill);
        frames(1, 1 / fps);
        moveHero({20, 1, 0});
        seconds(0.5, 1 / fps);
        EXPECT_NEAR(cam().x, want, 2e-3) << fps << " fps";
    }
}

TEST_F(CameraFollowTest, LooksAheadOnTheSideTheBodyMovesAndKeepsItWhenStopped) {
    loadInline(R"({"objects": [
        {"name": "Hero", "components": [{"type": "Body", "bodyType": "kinematic"}]},
        {"name": "Cam", "components": [{"type": "CameraFollow", "target": "@Hero",
                                        "lag": 0.2, "lookAhead": 3}]}]})");
    auto& body = *object("Hero").getComponent<engine::Body>();
    auto& follow = *object("Cam").getComponent<engine::CameraFollow>();
    struct Case {
        float vx;
        int side;
    };
    // The order matters: 0 and 0.2 have to keep the side left by -4, which shows that a slow drift
    // does not turn the view. The last case shows that it can still turn back.
    for (Case c : {Case{4, 1}, Case{-4, -1}, Case{0, -1}, Case{0.2f, -1}, Case{4, 1}}) {
        body.setVelocity({c.vx, 0});
        seconds(1.5);
        float ahead = cam().x - object("Hero").transform.position().x;
        EXPECT_EQ(follow.facing(), c.side) << c.vx;
        // The bound is 2, not the full 3, because the camera trails a goal that is itself moving.
        EXPECT_GT(ahead * static_cast<float>(c.side), 2) << c.vx;
    }
}

TEST_F(CameraFollowTest, HoldsStillWhilePausedAndOnceTheTargetIsGone) {
    loadInline(kStill);
    frames(1);
    moveHero({20, 1, 0});
    // Three frames leave most of the gap open, so a camera that failed to hold still would visibly
    // move.
    frames(3);
    engine::Vec3 held = cam();

    world->time().timeScale = 0;
    frames(30);
    EXPECT_EQ(cam().x, held.x);
    world->time().timeScale = 1;
    frames(1);
    EXPECT_GT(cam().x, held.x);

    held = cam();
    world->remove(object("Hero"));
    frames(30);
    EXPECT_EQ(cam().x, held.x);
    EXPECT_EQ(cam().y, held.y);
    EXPECT_TRUE(errors().empty());
}

TEST_F(CameraFollowTest, BadValuesAreNamedWithTheObject) {
    loadInline(R"({"objects": [{"name": "Cam", "components": [
        {"type": "CameraFollow", "lag": -1}]}]})");
    frames(2);
    // Two frames but two errors in total, so neither complaint is repeated on each frame.
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_NE(errors()[0].find("Cam: CameraFollow.lag"), std::string::npos) << errors()[0];
    EXPECT_NE(errors()[1].find("Cam: CameraFollow.target"), std::string::npos) << errors()[1];
}

}  // namespace
