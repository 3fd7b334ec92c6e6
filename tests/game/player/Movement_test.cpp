// The character's controller on real physics: steering, jumps, wall grab and slide,
// the dash, landing and jump pads.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "game/player/TrapMovement.h"
#include "player_fixture.h"

namespace {

using engine::Vec2;

// Drives the characters through the stick, the buttons and DashBtn, then reads back both the
// controller's flags and the body that physics moved. Movement sets velocities in its frame update
// and BetterJumping adds its extra gravity after it, so several expected numbers include one 1/60
// s frame of that gravity. Many tests start with loadPlayer; those that need other objects build
// an arena around the character. Ground contact is remembered in the static groundTouch, which
// carries over from one scene to the next.
class MovementTest : public testsupport::PlayerFixture {};

// One stick position with the facing held before it and the direction expected after it. The
// wanted x and y are whole steps of -1, 0 or 1, not the stick's own value.
struct StickCase {
    float horizontal, vertical;
    bool wasRight;
    float wantX, wantY;
    bool wantRight;
};

// The dead zone's edge belongs to the live range: 0.2 counts as a full 1, while 0.19 counts as 0.
TEST_F(MovementTest, StickCountsFromTheDeadZoneOnAndNeutralKeepsTheLastDirection) {
    const StickCase cases[] = {
        {0.2f, 0.2f, false, 1, 1, true},     {-0.2f, -0.2f, true, -1, -1, false},
        {0.19f, -0.19f, false, 0, 0, false}, {-0.19f, 0.19f, true, 0, 0, true},
        {0, 0, false, 0, 0, false},          {1, -1, false, 1, -1, true},
    };
    loadPlayer();
    frames(5);
    for (const StickCase& c : cases) {
        // Where the stick is live the facing starts as the opposite of the result, so it has to
        // change; the neutral cases start from both values to show that neither is overwritten.
        move().IsRight = c.wasRight;
        input().setJoystick(c.horizontal, c.vertical);
        frames(1);
        SCOPED_TRACE(testing::Message() << "stick " << c.horizontal << ", " << c.vertical);
        EXPECT_EQ(move().x, c.wantX);
        EXPECT_EQ(move().y, c.wantY);
        EXPECT_EQ(move().IsRight, c.wantRight);
        EXPECT_EQ(game::Movement::moveInputs, c.wantX);
        // The speed does not scale with the stick: 0.2 already gives the full 7.
        EXPECT_FLOAT_EQ(body().velocity().x, c.wantX * 7);
    }
}

TEST_F(MovementTest, JumpPressFiresTheTriggerAlwaysAndJumpsOnlyFromTheGround) {
    struct Case {
        const char* where;
        float y;
        bool jumps;
    } cases[] = {{"on the ground", kStandY, true}, {"in the air", 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        loadPlayer(0, c.y);
        seconds(0.25);  // the animator is known
        // Taken before the press so that only the difference counts, whatever has played the
        // effect since loading.
        const int plays = effect("JumpFx").playCount();
        press("jumpButton");
        frames(1);
        EXPECT_EQ(animator().triggerCount("jump"), 1);
        if (c.jumps) {
            // 13 up, less one frame of the low-jump gravity.
            EXPECT_NEAR(body().velocity().y, 13 - 9.81f / 60, 1e-3);
            EXPECT_EQ(effect("JumpFx").playCount(), plays + 1);
        } else {
            EXPECT_LT(body().velocity().y, 0);
            EXPECT_EQ(effect("JumpFx").playCount(), plays);
        }
        release("jumpButton");
        frames(1);
    }
}

// jumpButton starts the jump, while the separate Jump input, when held, keeps BetterJumping's
// low-jump gravity away. Rising from 13 against 3 * 9.81 = 29.43 gives about 13 * 13 / 58.86 =
// 2.87 units; with the extra 9.81 it is about 2.15. Stepping in time brings both a little lower.
TEST_F(MovementTest, HoldingJumpReachesHigherThanATap) {
    // Gravity scale 3 and the low-jump multiplier: about 2.1 units tapped, 2.7 held.
    struct Case {
        bool hold;
        float apex;
    } cases[] = {{false, 2.06f}, {true, 2.75f}};
    for (const Case& c : cases) {
        loadPlayer();
        seconds(0.25);
        if (c.hold) press("Jump");
        press("jumpButton");
        float top = 0;
        // One second is longer than either rise, since 13 / 29.43 is about 0.44 s, so the top is
        // within the loop.
        for (int i = 0; i < 60; ++i) {
            frames(1);
            top = std::max(top, position().y - kStandY);
        }
        EXPECT_NEAR(top, c.apex, 0.05) << "held " << c.hold;
        release("Jump");
        release("jumpButton");
        frames(1);
    }
}

TEST_F(MovementTest, DashGoesTheLastWayPushedRightBeforeAnyInput) {
    struct Case {
        float stickBefore;
        float wantSide;
    } cases[] = {{0, 1}, {-1, -1}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stickBefore);
        loadPlayer();
        input().setJoystick(c.stickBefore, 0);
        frames(3);
        input().setJoystick(0, 0);
        // A neutral frame before the dash shows that the direction comes from the remembered
        // facing and not from the stick as it stands.
        frames(1);
        move().DashBtn();
        // (±1, 0.2) scaled to the dash speed.
        const float along = move().dashSpeed / std::sqrt(1.04f);
        // No frame runs after DashBtn, so the velocity must be set within the call. Dividing by
        // the length of (1, 0.2), about 1.02, leaves 0.98 of dashSpeed along x and 0.196 of it
        // upward.
        EXPECT_NEAR(body().velocity().x, c.wantSide * along, 1e-3);
        EXPECT_NEAR(body().velocity().y, 0.2f * along, 1e-3);
        EXPECT_TRUE(move().hasDashed);
        EXPECT_TRUE(move().isDashing);
        EXPECT_TRUE(move().wallJumped);
        EXPECT_FALSE(object("Player").getComponent<game::BetterJumping>()->enabled());
        EXPECT_TRUE(effect("DashFx").isPlaying());
        EXPECT_EQ(animScript().anim.get(), nullptr);  // in the first 0.2 s: kept for later
    }
}

// The dash must be worth pressing: from the same start, with the stick held the same
// way, a dash covers more ground than running, and never falls behind.
TEST_F(MovementTest, DashCoversMoreGroundThanRunningInTheSameTime) {
    std::vector<float> travelled[2];  // [dashed] per frame, from the start
    for (int dashed = 0; dashed < 2; ++dashed) {
        world.reset();
        // Starts far to the left, because two seconds of running alone cover 14 units.
        loadPlayer(-20);
        input().setJoystick(1, 0);
        seconds(0.5);  // up to running speed
        const float x0 = position().x;
        if (dashed) move().DashBtn();
        for (int i = 0; i < 90; ++i) {
            frames(1);
            travelled[dashed].push_back(position().x - x0);
        }
    }
    // Index 29 is the thirtieth frame, 0.5 s after the start, where running at 7 has covered 3.5
    // units.
    const int halfSecond = 29;
    EXPECT_NEAR(travelled[0][halfSecond], 3.5f, 0.05) << "running at 7";
    EXPECT_GT(travelled[1][halfSecond] - travelled[0][halfSecond], 0.8f)
        << "at least a body's width ahead after 0.5 s: ran " << travelled[0][halfSecond]
        << ", dashed " << travelled[1][halfSecond];
    for (size_t i = 0; i < travelled[0].size(); ++i)
        ASSERT_GE(travelled[1][i], travelled[0][i]) << "behind the run at frame " << i + 1;
}

TEST_F(MovementTest, DashEndsAfterThreeTenthsAndItsDragFadesOverEightTenths) {
    loadPlayer();
    // Half a second is past the 0.2 s in which the animator is unknown, so the dash trigger
    // reaches it at once.
    seconds(0.5);
    move().DashBtn();
    EXPECT_FLOAT_EQ(body().linearDrag(), 14);
    EXPECT_EQ(animator().triggerCount("dash"), 1);
    seconds(0.25);
    EXPECT_TRUE(move().isDashing);
    EXPECT_GT(body().linearDrag(), 0);
    EXPECT_LT(body().linearDrag(), 14);
    // Now 0.35 s after the press: the dash itself is over, while its drag has until 0.8 s to reach
    // zero. The last wait below ends at 0.85 s.
    seconds(0.1);
    EXPECT_FALSE(move().isDashing);
    EXPECT_FALSE(move().wallJumped);
    EXPECT_FALSE(effect("DashFx").isPlaying());
    EXPECT_TRUE(object("Player").getComponent<game::BetterJumping>()->enabled());
    EXPECT_FLOAT_EQ(body().gravityScale(), 3);
    seconds(0.5);
    EXPECT_FLOAT_EQ(body().linearDrag(), 0);
}

TEST_F(MovementTest, SecondDashWaitsUntilTheDashIsRestored) {
    loadPlayer(0, 6);  // in the air: nothing restores it before landing
    frames(2);
    move().DashBtn();
    // Longer than the 0.3 s dash, so what refuses the second press is hasDashed and not a dash
    // still running.
    seconds(0.4);
    const Vec2 before = body().velocity();
    move().DashBtn();
    EXPECT_EQ(body().velocity(), before);
    // The first dash came before the animator was known and was handed over later; the refused one
    // must not add a second trigger.
    EXPECT_EQ(animScript().anim->triggerCount("dash"), 1);
}

TEST_F(MovementTest, GroundDashIsBackAfterFifteenHundredthsWithoutALanding) {
    // Under a low ceiling the dash's rise is stopped: it stays on the ground.
    loadScene(arena(character(0, kStandY) + R"(,
        {"name": "Low", "tag": "Ground", "layer": "Ground", "position": [0, 2.02],
         "components": [{"type": "BoxArea", "size": [20, 1]}]})"));
    seconds(0.5);
    // The count must stay the same to the end, which proves that the dash came back without a
    // landing.
    const int landed = landings();
    move().DashBtn();
    // 0.13 s is just before the ground check at 0.15 s, and 0.04 s more is just after it.
    seconds(0.13);
    EXPECT_TRUE(move().hasDashed);
    seconds(0.04);
    EXPECT_FALSE(move().hasDashed);
    EXPECT_TRUE(coll().onGround);
    EXPECT_EQ(landings(), landed);  // the ground check, not the landing step
}

TEST_F(MovementTest, AirDashIsBackOnTheFrameOfLanding) {
    loadPlayer(0, 3);
    frames(2);
    move().DashBtn();
    int frame = 0;
    // The ground test comes first in the condition, so frame is not raised on the landing pass and
    // holds the number of frames run. The limit of 300 frames, 5 s, ends the loop if the character
    // never lands.
    while (!coll().onGround && frame++ < 300) {
        EXPECT_TRUE(move().hasDashed) << "frame " << frame;
        frames(1);
    }
    ASSERT_TRUE(coll().onGround);
    EXPECT_GT(frame, 9);  // past the ground check of 0.15 s
    EXPECT_FALSE(move().hasDashed);
    EXPECT_FALSE(move().isDashing);
}

TEST_F(MovementTest, LandingStepRunsOncePerLanding) {
    loadPlayer(0, 2);
    seconds(1);
    EXPECT_EQ(landings(), 1);
    seconds(1);
    EXPECT_EQ(landings(), 1);
    // Lifting the character off the ground clears the remembered contact, so the next touch counts
    // as a new landing.
    object("Player").transform.setPosition({0, 3, 0});
    seconds(1);
    EXPECT_EQ(landings(), 2);
    EXPECT_TRUE(game::Movement::groundTouch);
}

TEST_F(MovementTest, GroundTouchOutlivesTheSceneSoANewSceneOnTheGroundWaitsForATakeOff) {
    loadPlayer();
    seconds(0.5);
    ASSERT_TRUE(game::Movement::groundTouch);
    // groundTouch is still true from the scene before, so standing here is no change from air to
    // ground and the landing step stays out until the character has been lifted.
    loadPlayer(-3);  // a new scene, the character on the ground again
    seconds(1);
    EXPECT_EQ(landings(), 0);
    object("Player").transform.setPosition({-3, 3, 0});
    seconds(1);
    EXPECT_EQ(landings(), 1);
}

TEST_F(MovementTest, LandingTakesTheFacingFromTheSprite) {
    loadPlayer(0, 3);
    seconds(0.25);
    // Mirrored by hand in mid-air with the stick at rest, so the landing is what turns side to -1.
    sprite().flipX = true;
    seconds(1);
    ASSERT_EQ(landings(), 1);
    EXPECT_EQ(move().side, -1);
}

struct WallCase {
    const char* what;
    float stickX, stickY;
    bool grab;
    float setVy;  // what Movement sets each frame
};

// Movement sets the vertical speed anew each frame, so the extra gravity does not build up and the
// average over half a second stays constant. Climbing gives 3.5 - 0.1635 = 3.3365, and descending
// gives -7 - 0.245 = -7.245.
TEST_F(MovementTest, OnTheWallGrabClimbsAtHalfSpeedDescendsAtFullAndHangsStillAndSlideFalls) {
    constexpr float g = -9.81f, dt = 1.0f / 60;
    const WallCase cases[] = {
        {"grab, stick up", 0, 1, true, 3.5f},
        {"grab, stick down", 0, -1, true, -7},
        {"grab, stick neutral", 0, 0, true, 0},
        {"no grab, pushing into the wall", 1, 0, false, -3},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Height 8 leaves room for the fastest descent, about 3.6 units in half a second, without
        // reaching the ground.
        loadPlayer(kNextToWall, 8);
        if (c.grab) press("Fire3");
        input().setJoystick(c.stickX, c.stickY);
        frames(3);
        ASSERT_TRUE(coll().onRightWall);
        EXPECT_EQ(move().wallGrab, c.grab);
        EXPECT_EQ(move().wallSlide, !c.grab);
        EXPECT_FLOAT_EQ(body().gravityScale(), c.grab ? 0 : 3);
        const float y0 = position().y;
        seconds(0.5);
        // BetterJumping, after Movement in the frame, adds its frame of extra gravity, and
        // without a grab the physics step adds one step of gravity.
        const float bend = c.setVy > 0 ? g * dt : c.setVy < 0 ? g * 1.5f * dt : 0;
        // A grab sets the gravity scale to 0, so physics adds nothing; a slide keeps scale 3 and
        // gains one fixed step of it.
        const float fall = c.grab ? 0 : g * 3 * engine::Time::kFixedStep;
        EXPECT_NEAR((position().y - y0) / 0.5f, c.setVy + bend + fall, 0.03);
        EXPECT_NEAR(body().velocity().x, 0, 1e-4);
        if (c.grab) release("Fire3");
        frames(1);
        EXPECT_FALSE(move().wallGrab);
    }
}

// Standing by a wall (or a step) and pushing into it, a jump goes as high as one in
// the open; only on the way down does the character slide.
TEST_F(MovementTest, AJumpPushingIntoAWallRisesAsHighAsInTheOpenThenSlidesDown) {
    float apex[2] = {};  // [by the wall]
    for (int byWall = 0; byWall < 2; ++byWall) {
        SCOPED_TRACE(byWall ? "by the wall" : "in the open");
        world.reset();
        loadPlayer(byWall ? kNextToWall : -10);
        input().setJoystick(1, 0);
        seconds(0.25);
        ASSERT_EQ(coll().onRightWall, byWall == 1);
        press("jumpButton");
        // Starts positive so that the loop's end condition, falling in the last frame and now on
        // the ground, cannot hold before the jump has begun.
        float lastVy = 1;
        int frame = 0;
        for (; frame < 120 && !(lastVy < 0 && coll().onGround); ++frame) {
            frames(1);
            apex[byWall] = std::max(apex[byWall], position().y - kStandY);
            const float vy = body().velocity().y;
            if (byWall && vy > 0) {
                EXPECT_FALSE(move().wallSlide) << "frame " << frame;
            }
            // Both this frame and the last must be past the rise, which leaves out the frame in
            // which the velocity turns over.
            if (byWall && lastVy <= 0 && vy <= 0 && !coll().onGround) {
                EXPECT_TRUE(move().wallSlide) << "frame " << frame;
                // Movement sets the slide; BetterJumping then adds its frame of fall gravity.
                EXPECT_NEAR(vy, -3 - 9.81f * 1.5f / 60, 1e-3) << "frame " << frame;
            }
            lastVy = vy;
        }
        release("jumpButton");
    }
    // Without a real jump in the open, two equally low heights would pass the comparison below.
    EXPECT_GT(apex[0], 2);
    EXPECT_NEAR(apex[1], apex[0], 0.02);
}

TEST_F(MovementTest, SlideEffectShowsOnTheWallSideWhileSlidingOrGrabbingDownward) {
    struct Case {
        const char* what;
        bool grab;
        float stickY;
        bool shown;
    } cases[] = {
        {"sliding", false, 0, true},
        {"grabbing, stick down", true, -1, true},
        {"grabbing, stick up", true, 1, false},
        {"grabbing, stick neutral", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadPlayer(kNextToWall, 8);
        if (c.grab) press("Fire3");
        // A slide needs the stick pushed into the wall on the right, while a grab holds on with
        // the stick centred and reads only its vertical part.
        input().setJoystick(c.grab ? 0 : 1, c.stickY);
        frames(3);
        EXPECT_EQ(effect("SlideSide/SlideFx").startColor,
                  c.shown ? engine::Color::white() : engine::Color::clear());
        if (c.shown) {
            EXPECT_EQ(object("Player/SlideSide").transform.localScale().x, 1);
        }
    }
}

// A pad met from above or from the side adds its boost to the vertical velocity once,
// for either character: a character whose areas all heard the pad would go up twice as
// fast. The solver stops the fall on the pad before the boost is added.
TEST_F(MovementTest, APadContactAddsItsBoostOnceFromAboveOrTheSide) {
    struct Case {
        const char* character;
        const char* approach;
        float boost;
    } cases[] = {
        {"Player", "above", game::Movement::kJumpPadBoost},
        {"Player", "side", game::Movement::kJumpPadBoost},
        {"TrapHero", "above", game::TrapMovement::kJumpPadBoost},
        {"TrapHero", "side", game::TrapMovement::kJumpPadBoost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.character) + " from " + c.approach);
        const bool above = std::string(c.approach) == "above";
        // From above: dropped onto a flat pad. From the side: walking into a tall one.
        const std::string pad =
            above ? R"({"name": "Pad", "tag": "jumpper", "layer": "Ground", "position": [0, 0.2],
                        "components": [{"type": "BoxArea", "size": [2, 0.4]}]})"
                  : R"({"name": "Pad", "tag": "jumpper", "layer": "Ground", "position": [2, 1.5],
                        "components": [{"type": "BoxArea", "size": [0.4, 3]}]})";
        // The joystick reference has to be set on the controller that the template carries, and
        // the two characters use different ones.
        const std::string who = std::string(c.character) == "Player" ? "Movement" : "TrapMovement";
        world.reset();
        loadScene(arena(pad + R"(, {"template": ")" + c.character + R"(", "name": "Hero",
            "position": [0, )" +
                        (above ? "3" : "0.75") + R"(],
            "overrides": {")" +
                        who + R"(": {"joystick": "@Canvas/Joystick"}}})"));
        press("Jump");  // held: no low-jump gravity on the way up
        if (!above) input().setJoystick(1, 0);
        engine::Body& hero = *object("Hero").getComponent<engine::Body>();
        float fastest = 0;
        bool launched = false;
        // Runs until the rise after the launch is over, or for two seconds at most.
        for (int i = 0; i < 120 && !(launched && hero.velocity().y <= 0); ++i) {
            frames(1);
            fastest = std::max(fastest, hero.velocity().y);
            // The threshold of 1 keeps small upward movements from contact with the ground or pad
            // from passing as a launch.
            launched = launched || hero.velocity().y > 1;
        }
        ASSERT_TRUE(launched);
        // The tolerance covers gravity and the speed left at contact; a boost added twice would
        // bring the peak near double the value.
        EXPECT_NEAR(fastest, c.boost, 1.5f) << "one boost of " << c.boost;
    }
}

TEST_F(MovementTest, WalkingOntoAPadLaunchesFarAboveAJump) {
    loadScene(arena(character(0, kStandY) + R"(,
        {"name": "Pad", "tag": "jumpper", "layer": "Ground", "position": [3, 0.15],
         "components": [{"type": "BoxArea", "size": [1.5, 0.3]}]})"));
    // The pad's near edge is at 3 - 0.75 = 2.25, which a run at 7 reaches in about a third of the
    // one second watched below.
    input().setJoystick(1, 0);
    float top = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        top = std::max(top, position().y);
    }
    EXPECT_GT(top, 8);
}

// Fire3 at a wall would start a grab and the stick would walk and turn the character left; with
// canMove off, none of the three may happen.
TEST_F(MovementTest, CanMoveOffFreezesWalkingGrabAndFacing) {
    loadPlayer(kNextToWall, kStandY, R"(, "canMove": false)");
    seconds(0.25);
    press("Fire3");
    input().setJoystick(-1, 0);
    frames(2);
    // Makes sure the wall is really sensed, since otherwise the missing grab would prove nothing.
    ASSERT_TRUE(coll().onWall);
    EXPECT_FALSE(move().wallGrab);
    EXPECT_EQ(body().velocity().x, 0);
    EXPECT_EQ(move().side, 1);
    EXPECT_FALSE(sprite().flipX);
}

TEST_F(MovementTest, BadGroundLayerIsRefusedWithWhereItIs) {
    makeGameWorld();
    EXPECT_FALSE(world->loadSceneText(
        arena(R"({"template": "Player", "overrides": {"Collision": {"groundLayer": ["Grund"]}}})"),
        "assets/scenes/X.json"));
    // The message leads to the exact field: the scene path, the character's index 3 in the arena's
    // object list, then the override, followed by the layer names that would be accepted.
    EXPECT_EQ(world->lastError(),
              R"(assets/scenes/X.json: objects[3].overrides.Collision.groundLayer: unknown layer )"
              R"("Grund" (layers: "Default", "Ground", "Player", "Enemy", "Shot", "Pickup", "UI", )"
              R"("EnemyShot", "Collect", "Boss"))");
}

TEST_F(MovementTest, MissingBodyOrCollisionIsReportedOnceAndNothingRuns) {
    loadScene(R"({"objects": [{"name": "Hero", "components": [{"type": "Movement"}]}]})");
    frames(10);
    // The dash can be called from outside the frame update, so it too must do nothing without a
    // body and add no second report.
    object("Hero").getComponent<game::Movement>()->DashBtn();
    frames(10);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "Hero: Movement needs a Body and a Collision on its object; it does "
                            "nothing"}));
}

}  // namespace
