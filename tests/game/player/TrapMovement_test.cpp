// The trap stages' character: momentum walking, buffered and grace jumps, cut jumps.
#include "game/player/TrapMovement.h"

#include <gtest/gtest.h>

#include "engine/gfx/animator.h"
#include "engine/physics/body.h"
#include "player_fixture.h"

namespace {

class TrapMovementTest : public testsupport::PlayerFixture {
protected:
    // A ledge whose top is at y = 0 and whose right edge is at x = 0, over a deep pit;
    // the trap stages' character ("#TrapHero") stands on it or falls from above it.
    // A world of its own each time, so that runs line up frame by frame.
    void loadTrap(float x, float y) {
        world.reset();
        loadScene(R"({"objects": [
            {"name": "Ledge", "layer": "Ground", "position": [-10, -0.5],
             "components": [{"type": "BoxArea", "size": [20, 1]}]},
            {"name": "Floor", "layer": "Ground", "position": [0, -40],
             "components": [{"type": "BoxArea", "size": [80, 1]}]},
            {"name": "Canvas", "children": [
                {"name": "Joystick", "components": [{"type": "Joystick"}]}]},
            {"template": "TrapHero", "name": "Trap", "position": [)" +
                  std::to_string(x) + ", " + std::to_string(y) + R"(],
             "overrides": {"TrapMovement": {"joystick": "@Canvas/Joystick"}}}]})");
    }
    game::TrapMovement& trap() { return *object("Trap").getComponent<game::TrapMovement>(); }
    engine::Body& trapBody() { return *object("Trap").getComponent<engine::Body>(); }
    bool probeFindsGround() { return trap().fGroundedRemember == trap().fGroundedRememberTime; }
    // Whether a jump was set within the next frames.
    bool jumpsWithin(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            if (trapBody().velocity().y == trap().fJumpVelocity) return true;
        }
        return false;
    }
};

TEST_F(TrapMovementTest, JumpPressedShortlyBeforeLandingIsCarriedOutOnLanding) {
    loadTrap(-5, 4);
    int landing = 0;
    while (!probeFindsGround() && landing < 300) {
        frames(1);
        ++landing;
    }
    ASSERT_LT(landing, 300);
    struct Case {
        int framesEarly;  // of 1/60 s
        bool jumps;
    } cases[] = {{9, true}, {11, true}, {13, false}, {15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesEarly << " frames before landing");
        loadTrap(-5, 4);
        frames(landing - c.framesEarly - 1);
        press("jumpButton");
        frames(c.framesEarly);
        ASSERT_FALSE(probeFindsGround());
        EXPECT_EQ(jumpsWithin(1), c.jumps);
        release("jumpButton");
    }
}

TEST_F(TrapMovementTest, JumpPressedShortlyAfterWalkingOffAnEdgeIsStillCarriedOut) {
    struct Case {
        int framesLate;  // of 1/60 s after the first frame without ground
        bool jumps;
    } cases[] = {{1, true}, {10, true}, {13, true}, {15, false}, {18, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesLate << " frames after the edge");
        loadTrap(-4, 1);
        frames(10);
        ASSERT_TRUE(probeFindsGround());
        input().setJoystick(1, 0);
        int n = 0;
        for (; probeFindsGround() && n < 300; ++n) frames(1);
        ASSERT_LT(n, 300);
        frames(c.framesLate - 1);
        press("jumpButton");
        EXPECT_EQ(jumpsWithin(1), c.jumps);
        release("jumpButton");
    }
}

TEST_F(TrapMovementTest, ReleasingJumpHalvesTheUpwardVelocityOnlyWhileRising) {
    struct Case {
        const char* what;
        double holdFor;
        bool rising;
    } cases[] = {{"rising", 0.1, true}, {"falling", 0.8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadTrap(-5, 1);
        seconds(0.5);
        press("jumpButton");
        seconds(c.holdFor);
        // Without gravity for the release frame: only the cut changes the velocity.
        trapBody().setGravityScale(0);
        const float vy = trapBody().velocity().y;
        ASSERT_EQ(vy > 0, c.rising);
        release("jumpButton");
        frames(1);
        EXPECT_FLOAT_EQ(trapBody().velocity().y, c.rising ? vy * 0.5f : vy);
        EXPECT_EQ(object("Trap").getComponent<engine::Animator>()->triggerCount("IsJump"),
                  c.rising ? 1 : 0);
    }
}

TEST_F(TrapMovementTest, StickTurnsTheCharacterAndBlendsTheWalk) {
    struct Case {
        float stick;
        bool wantRight;
        float wantTurn;  // degrees about the vertical axis
        bool moving;
    } cases[] = {{-1, false, 180, true}, {1, true, 0, true}, {0.1f, true, 0, false}};
    loadTrap(-5, 1);
    seconds(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stick);
        input().setJoystick(c.stick, 0);
        const float vx = trapBody().velocity().x;
        frames(1);
        EXPECT_EQ(trap().facingRight, c.wantRight);
        EXPECT_NEAR(object("Trap").transform.eulerAngles().y, c.wantTurn, 1e-3);
        EXPECT_EQ(object("Trap").getComponent<engine::Animator>()->getBool("IsMove"), c.moving);
        const float target = trap().x * trap().speed;
        EXPECT_NEAR(trapBody().velocity().x, vx + (target - vx) * (10.0f / 60), 0.01);
    }
}

}  // namespace
