// Straight movers: the velocity of speed times direction, kept every physics step.
#include "game/player/MoveScript.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "support/game_fixture.h"

namespace {

// Loads a bullet with one MoveScript, lets it fly and compares both the distance covered and the
// body's velocity with speed times direction, axis by axis.
class MoveScriptTest : public testsupport::GameFixture {};

TEST_F(MoveScriptTest, KeepsSpeedTimesDirectionPerAxis) {
    struct Case {
        // An empty string leaves the defaults in place: speed 10 along x and direction (-1, 0)
        // give (-10, 0).
        const char* fields;
        engine::Vec2 wantVelocity;
    } cases[] = {
        {R"("direction": [1, 0])", {10, 0}},
        {R"("speed": [4, 2], "direction": [0.5, -1])", {2, -2}},
        {"", {-10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        world.reset();
        // Like the enemies' bullets: a dynamic body that does not fall.
        loadGameScene(std::string(R"({"objects": [{"name": "Bullet", "components": [
            {"type": "Body", "gravityScale": 0}, {"type": "CircleArea", "isTrigger": true},
            {"type": "MoveScript")") +
                      (*c.fields ? ", " : "") + c.fields + "}]}]}");
        frames(6);
        const engine::Vec2 start = object("Bullet").transform.position().xy();
        // Over one second the distance in units equals the velocity, so speed (4, 2) times
        // direction (0.5, -1) must move it by (2, -2).
        seconds(1);
        const engine::Vec2 moved = object("Bullet").transform.position().xy() - start;
        EXPECT_NEAR(moved.x, c.wantVelocity.x, 1e-3);
        EXPECT_NEAR(moved.y, c.wantVelocity.y, 1e-3);
        EXPECT_EQ(object("Bullet").getComponent<engine::Body>()->velocity(), c.wantVelocity);
    }
}

}  // namespace
