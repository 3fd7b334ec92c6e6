// The jump arc's extra gravity, alone on a body that physics leaves still for a frame.
#include "game/player/BetterJumping.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "player_fixture.h"

namespace {

class BetterJumpingTest : public testsupport::PlayerFixture {};

TEST_F(BetterJumpingTest, AddsFallGravityFallingAndLowJumpGravityRisingWithoutJumpHeld) {
    constexpr float g = -9.81f, dt = 1.0f / 60;
    struct Case {
        const char* what;
        float vy;
        bool jumpHeld;
        float wantDelta;
    } cases[] = {
        {"falling", -2, false, g * 1.5f * dt},
        {"falling, Jump held", -2, true, g * 1.5f * dt},
        {"rising", 2, false, g * 1.0f * dt},
        {"rising, Jump held", 2, true, 0},
        {"still", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadScene(R"({"objects": [{"name": "Jumper", "components": [
            {"type": "Body", "gravityScale": 0}, {"type": "BetterJumping"}]}]})");
        if (c.jumpHeld) press("Jump");
        auto& b = *object("Jumper").getComponent<engine::Body>();
        b.setVelocity({1, c.vy});
        world->step(dt);  // shorter than a fixed step: no physics, BetterJumping alone
        EXPECT_NEAR(b.velocity().y - c.vy, c.wantDelta, 1e-5);
        EXPECT_EQ(b.velocity().x, 1);
        release("Jump");
    }
}

}  // namespace
