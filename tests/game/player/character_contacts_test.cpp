// The stages' character meeting a walker on real physics: each touch costs one hit,
// however many of the character's areas meet the walker.
#include <gtest/gtest.h>

#include "engine/physics/capsule_area.h"
#include "game/combat/HealthBarShrink.h"
#include "player_fixture.h"
#include "support/hud_scene.h"

namespace {

class CharacterContacts : public testsupport::PlayerFixture {
protected:
    // The arena with a health bar of 100 and a walker that hurts 25 on contact, standing
    // on the ground at x = 3 like the stages' walkers.
    void loadWithWalker(float x, float y) {
        loadScene(arena(character(x, y) + R"(,
            )" + testsupport::healthBar(R"(, "Player": "@Player")") +
                        R"(,
            {"name": "Walker", "tag": "danger", "layer": "Enemy", "position": [3, 0.6],
             "components": [{"type": "BoxArea", "size": [0.9, 1.2]},
                            {"type": "EnemyDamaged", "Health": 300, "Dmg": 25,
                             "target": "@Player"}]})"));
    }
    float health() { return object("healthbar").getComponent<game::HealthBarShrink>()->health; }
    bool capsuleOn() { return object("Player").getComponent<engine::CapsuleArea>()->enabled(); }
};

TEST_F(CharacterContacts, RunningIntoOrLandingOnAWalkerCostsOneHit) {
    struct Case {
        const char* how;
        float x, y, stick;
    } cases[] = {{"running into it", 0, kStandY, 1}, {"landing on it", 3, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        world.reset();
        loadWithWalker(c.x, c.y);
        frames(1);
        ASSERT_EQ(health(), 100);
        input().setJoystick(c.stick, 0);
        int frame = 0;
        while (health() == 100 && frame++ < 120) frames(1);
        ASSERT_EQ(health(), 75);
        EXPECT_FALSE(capsuleOn()) << "the hit came through the capsule and opened the window";
        seconds(0.8);  // still pushing against it (or standing on it) inside the window
        EXPECT_EQ(health(), 75);
        EXPECT_EQ(effect("HitFx").playCount(), 1);
    }
}

}  // namespace
