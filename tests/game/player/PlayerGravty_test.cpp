// The gravity flipper: X turns gravity and the character over, once per press.
#include "game/player/PlayerGravty.h"

#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "player_fixture.h"

namespace {

// Loads a lone body with gravity scale 3 and no floor, presses X and checks that the scale changes
// sign, the object turns by 180 degrees and top follows. Steps of different lengths show that one
// press gives one turn, however physics divides the frame.
class PlayerGravtyTest : public testsupport::PlayerFixture {
protected:
    void loadFlipper() {
        world.reset();
        loadScene(R"({"objects": [{"name": "Hero", "position": [0, 0],
            "components": [{"type": "Body", "gravityScale": 3, "freezeRotation": true},
                           {"type": "BoxArea"}, {"type": "PlayerGravty"}]}]})");
    }
    engine::Body& heroBody() { return *object("Hero").getComponent<engine::Body>(); }
    float turn() { return object("Hero").transform.eulerAngles().z; }
    bool top() { return object("Hero").getComponent<game::PlayerGravty>()->top; }
};

TEST_F(PlayerGravtyTest, EachPressTurnsOverOnceWhateverTheFixedStepsOfItsFrame) {
    // A frame runs as many fixed steps as its time holds: none, one or two here.
    for (float pressFrame : {1.0f / 60, 0.03f, 0.045f}) {
        SCOPED_TRACE(pressFrame);
        loadFlipper();
        pressKey("X");
        world->step(pressFrame);
        // A press frame of 1/60 s may hold no fixed step, so the turn may come one frame later.
        frames(1);
        EXPECT_FLOAT_EQ(heroBody().gravityScale(), -3);
        EXPECT_NEAR(turn(), 180, 1e-3);
        EXPECT_TRUE(top());
        releaseKey("X");
        // Further frames with the key up must not turn it back.
        frames(5);
        EXPECT_FLOAT_EQ(heroBody().gravityScale(), -3);
    }
}

TEST_F(PlayerGravtyTest, PressingXTwiceRestoresGravityAndRotation) {
    loadFlipper();
    frames(3);
    const float y0 = object("Hero").transform.position().y;
    pressKey("X");
    frames(1);
    releaseKey("X");
    seconds(0.5);
    EXPECT_GT(object("Hero").transform.position().y, y0 + 1);  // falls upward
    pressKey("X");
    frames(2);
    EXPECT_FLOAT_EQ(heroBody().gravityScale(), 3);
    EXPECT_FALSE(top());
    const engine::Quat q = object("Hero").transform.rotation();
    // Two half turns may end at w = 1 or w = -1, which are the same rotation, so the sign is
    // ignored.
    EXPECT_NEAR(std::abs(q.w), 1, 1e-5);
}

}  // namespace
