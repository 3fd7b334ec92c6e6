// The character's animation: parameters, facing, and the first 0.2 s before the body
// (animator and sprite) is known.
#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

// Checks how the character's visual script turns calls from the movement code into animator
// parameters, triggers and a mirrored sprite. The tests either wait 0.25 s, past the 0.2 s in
// which the animator and sprite are still unknown, or stop inside that time to see what is kept
// for later. They call the script directly or let Movement drive it, then read the result on the
// animator and the sprite themselves.
class AnimationScriptTest : public testsupport::PlayerFixture {
protected:
    void loadWithFlipDir(float flipDir) {
        world.reset();
        editTemplate("Player", R"("flipDir": 1)", R"("flipDir": )" + std::to_string(flipDir));
        loadPlayer();
    }
};

TEST_F(AnimationScriptTest, FlipMirrorsExactlyWhenTheSideDiffersFromFlipDir) {
    struct Case {
        float flipDir;
        int side;
        bool wantMirrored;
    } cases[] = {{1, -1, true}, {1, 1, false}, {-1, 1, true}, {-1, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipDir " << c.flipDir << ", Flip(" << c.side << ")");
        loadWithFlipDir(c.flipDir);
        seconds(0.25);
        // Starts from the opposite of the expected state, so a Flip that did nothing would fail.
        // With flipDir 1 and side -1 the two differ, and the sprite must go from plain to
        // mirrored.
        sprite().flipX = !c.wantMirrored;
        animScript().Flip(c.side);
        EXPECT_EQ(sprite().flipX, c.wantMirrored);
        EXPECT_EQ(animScript().spriteFlipped(), c.wantMirrored);
    }
}

// The template's flipDir is 1, so on a wall side -1 must end mirrored and side 1 plain, whichever
// way the sprite was showing.
TEST_F(AnimationScriptTest, OnTheWallFlipOnlyTurnsAwayFromTheSideShown) {
    struct Case {
        const char* state;
        bool mirrored;
        int side;
        bool wantMirrored;
    } cases[] = {
        {"sliding", false, 1, false}, {"sliding", false, -1, true},  {"sliding", true, -1, true},
        {"sliding", true, 1, false},  {"grabbing", false, 1, false}, {"grabbing", false, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.state << ", mirrored " << c.mirrored << ", Flip(" << c.side << ")");
        // The wall flag below is set by hand and Flip is called before another frame runs, so
        // Movement cannot rewrite the flag in between.
        loadPlayer(0, 8);
        seconds(0.25);
        (std::string(c.state) == "sliding" ? move().wallSlide : move().wallGrab) = true;
        sprite().flipX = c.mirrored;
        animScript().Flip(c.side);
        EXPECT_EQ(sprite().flipX, c.wantMirrored);
    }
}

TEST_F(AnimationScriptTest, CopiesTheStatesIntoParametersEveryFrame) {
    loadPlayer(kNextToWall, 8);
    press("Fire3");
    input().setJoystick(0, 1);
    seconds(0.3);
    const engine::Animator& a = animator();
    EXPECT_TRUE(a.getBool("onWall"));
    EXPECT_TRUE(a.getBool("onRightWall"));
    EXPECT_TRUE(a.getBool("wallGrab"));
    EXPECT_TRUE(a.getBool("canMove"));
    EXPECT_FALSE(a.getBool("onGround"));
    EXPECT_FALSE(a.getBool("wallSlide"));
    EXPECT_FALSE(a.getBool("isDashing"));
    EXPECT_EQ(a.getFloat("HorizontalAxis"), 0);
    EXPECT_EQ(a.getFloat("VerticalAxis"), 1);
    // Climbing sets half of the speed 7, and BetterJumping takes off one frame of low-jump
    // gravity: 3.5 - 0.1635 = 3.3365.
    EXPECT_NEAR(a.getFloat("VerticalVelocity"), 3.5f - 9.81f / 60, 1e-3);
    move().DashBtn();
    frames(1);
    EXPECT_TRUE(a.getBool("isDashing"));
}

TEST_F(AnimationScriptTest, CallsBeforeTheBodyIsKnownAreKeptAndHandedOver) {
    loadPlayer(0, 3);
    frames(1);
    game::AnimationScript& s = animScript();
    ASSERT_EQ(s.anim.get(), nullptr);
    ASSERT_EQ(s.sr.get(), nullptr);
    EXPECT_EQ(s.spriteFlipped(), std::nullopt);
    s.SetTrigger("jump");
    // The repeated jump must collapse into one: its triggerCount is 1 after the hand-over.
    s.SetTrigger("jump");
    s.SetTrigger("dash");
    s.Flip(-1);
    s.SetHorizontalMovement(-1, 1, -2.5f);
    EXPECT_EQ(s.spriteFlipped(), true);  // what it will show
    EXPECT_FALSE(sprite().flipX);

    // One frame plus 0.15 s is about 0.167 s, still inside the 0.2 s; the next 0.1 s goes past it.
    seconds(0.15);
    ASSERT_EQ(s.anim.get(), nullptr);
    seconds(0.1);
    ASSERT_EQ(s.anim.get(), &animator());
    EXPECT_TRUE(sprite().flipX);
    EXPECT_EQ(animator().triggerCount("jump"), 1);
    EXPECT_EQ(animator().triggerCount("dash"), 1);
    EXPECT_TRUE(animator().isTriggerSet("jump"));
    EXPECT_TRUE(animator().getBool("canMove"));
    // Movement has called SetHorizontalMovement every frame since: its values win.
    EXPECT_EQ(animator().getFloat("HorizontalAxis"), 0);
    EXPECT_TRUE(errors().empty());
}

TEST_F(AnimationScriptTest, LandingBeforeTheBodyIsKnownKeepsTheFacing) {
    loadPlayer(0, kStandY, R"(, "side": -1)");
    frames(1);  // the first frame on the ground is a landing
    ASSERT_EQ(landings(), 1);
    ASSERT_EQ(animScript().sr.get(), nullptr);
    // With no sprite found yet there is no facing to read, so the landing must leave side at -1
    // instead of falling back to a default.
    EXPECT_EQ(move().side, -1);
}

TEST_F(AnimationScriptTest, PushingLeftInTheFirstFramesShowsOnceTheSpriteIsFound) {
    loadPlayer();
    input().setJoystick(-1, 0);
    frames(3);
    EXPECT_EQ(move().side, -1);
    EXPECT_FALSE(sprite().flipX);
    seconds(0.2);
    EXPECT_TRUE(sprite().flipX);
}

TEST_F(AnimationScriptTest, MissingBodyOrBadFlipDirIsReportedAndNothingBreaks) {
    loadScene(arena(R"({"name": "Player", "components": [
        {"type": "Body"}, {"type": "CapsuleArea"}, {"type": "Collision"},
        {"type": "Movement", "canMove": true}],
        "children": [{"name": "Visual", "components": [
            {"type": "AnimationScript", "flipDir": 0}]}]})"));
    press("jumpButton");
    input().setJoystick(-1, 0);
    seconds(1);
    move().DashBtn();
    seconds(0.5);
    // Comparing the whole list also pins the order, and that each problem is reported once despite
    // the jump, stick and dash above.
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "Player/Visual: AnimationScript.flipDir must be 1 or -1, got 0",
                            "Player/Visual: AnimationScript found no Animator among its children",
                            "Player/Visual: AnimationScript found no SpriteRenderer among its "
                            "children"}));
}

}  // namespace
