// The shipped dragon boss: its shield in each pause, hard mode, roars and bursts, and
// its special shot, with attacks forced by queued rolls.
#include <string>

#include <gtest/gtest.h>

#include "bosses_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/bosses/BossDamgad.h"
#include "game/bosses/drago_Boss.h"
#include "game/enemies/BossSecondGun.h"
#include "game/enemies/WeaponScript.h"

namespace {

using engine::Random;
using game::drago_Boss;

class Dragon : public testsupport::BossesFixture {
protected:
    void load(int health = 90000) {
        loadStage({-6, 0}, R"(,
    {"template": "Boss_Dragon", "position": [4, 0]})");
        ASSERT_TRUE(startErrors.empty()) << startErrors.front();
        named("Boss_Dragon").getComponent<game::BossDamgad>()->Health = health;
    }
    drago_Boss& dragon() { return *named("Boss_Dragon").getComponent<drago_Boss>(); }
    engine::AudioSource& voice() {
        return *named("Boss_Dragon").getComponent<engine::AudioSource>();
    }
    void run(double s) { seconds(s, engine::Time::kFixedStep); }
};

TEST_F(Dragon, TheShieldIsUpForTheSecondHalfOfEachPause) {
    load();
    // Two short bursts with their roars; each pause starts as a burst's gate shuts.
    for (int i = 0; i < 3; ++i) {
        Random::queue(3);
        Random::queue(1);
    }
    double pauseStart = 0, raised = -1;
    bool gate = false, shield = false;
    int pauses = 0;
    while (pauses < 2) {
        run(engine::Time::kFixedStep);
        const double now = world->time().time;
        if (gate && !game::WeaponScript::Shot) pauseStart = now;
        gate = game::WeaponScript::Shot;
        if (shown("Shield") == shield) continue;
        shield = !shield;
        if (shield) {
            raised = now;
            EXPECT_NEAR(raised - pauseStart, drago_Boss::kShieldAfter, 0.05) << "pause " << pauses;
        } else {
            EXPECT_NEAR(now - raised, drago_Boss::kPause - drago_Boss::kShieldAfter, 0.05);
            EXPECT_TRUE(game::WeaponScript::Shot) << "lowered as the attack starts";
            ++pauses;
        }
        ASSERT_LT(now, 10) << "the shield never rose or fell";
    }
}

TEST_F(Dragon, HardModeStartsOnePointBelowItsMarkAndStays) {
    struct Case {
        int health;
        bool hard;
    } cases[] = {{drago_Boss::kHardBelow, false}, {drago_Boss::kHardBelow - 1, true}};
    for (const auto& c : cases) {
        load(c.health);
        const std::string what = std::to_string(c.health);
        Random::queue(3);
        // In hard mode the follow-up is rolled as the burst starts (a 2, the special
        // burst, at once after it); else a pause follows.
        if (c.hard) Random::queue(2);
        Random::queue(1);  // the burst's roar
        run(3.04);
        EXPECT_EQ(dragon().IsHard, c.hard) << what;
        EXPECT_EQ(shown("Rage"), c.hard) << what;
        named("Boss_Dragon").getComponent<game::BossDamgad>()->Health = 90000;
        run(drago_Boss::kBurst);
        EXPECT_EQ(game::SpecialWepnScript::Shot, c.hard) << what;
        if (!c.hard) continue;
        Random::queue(4);  // a pause after all, hit points high again
        Random::queue(1);  // its roar
        run(drago_Boss::kBurst + 3.04);
        EXPECT_TRUE(dragon().IsHard) << what << ": it stays";
        EXPECT_TRUE(shown("Rage")) << what;
    }
}

TEST_F(Dragon, EachAttackEndsWithOneRoarOfThree) {
    load();
    const struct {
        int attack;
        float length;
        const char* roar;
    } attacks[] = {{1, drago_Boss::kBreath, "roar"},
                   {2, drago_Boss::kBurst, "growl"},
                   {3, drago_Boss::kBurst, "scream"}};
    int roars = 0;
    for (int a = 0; a < 3; ++a) {
        Random::queue(attacks[a].attack);
        Random::queue(a + 1);
        run(3.04);
        EXPECT_EQ(voice().playCount(), roars) << "none in the pause";
        if (attacks[a].attack == 1) {
            EXPECT_TRUE(shown("FireBreath"));
        }
        run(attacks[a].length);
        EXPECT_EQ(voice().playCount(), ++roars);
        EXPECT_EQ(voice().lastClip(), attacks[a].roar);
        EXPECT_FALSE(shown("FireBreath"));
        EXPECT_FALSE(game::WeaponScript::Shot || game::SpecialWepnScript::Shot);
    }
}

TEST_F(Dragon, EachAttackIsAnnouncedHalfASecondBeforeItStartsAHardFollowUpToo) {
    load(drago_Boss::kHardBelow - 1);
    const char* const warnings[] = {"WarnBreath", "WarnSpecial", "WarnShot"};
    const auto announced = [&] {
        std::string on;
        for (const char* w : warnings)
            if (shown(w)) on += w;
        return on;
    };
    Random::queue(3);  // the ordinary burst
    Random::queue(1);  // then, turned hard, the breath
    // Each look comes a few frames after a change is due, as frames fall.
    run(drago_Boss::kPause - drago_Boss::kWarning - 0.04);
    EXPECT_EQ(announced(), "");
    run(0.1);
    EXPECT_EQ(announced(), "WarnShot");
    EXPECT_FALSE(game::WeaponScript::Shot) << "still the pause";
    run(drago_Boss::kWarning);
    EXPECT_TRUE(game::WeaponScript::Shot);
    EXPECT_EQ(announced(), "WarnBreath") << "the follow-up, over the whole burst";
    run(drago_Boss::kBurst);
    EXPECT_TRUE(shown("FireBreath"));
    EXPECT_EQ(announced(), "");
    Random::queue(2);  // after the breath the special burst
    run(drago_Boss::kBreath - drago_Boss::kWarning);
    EXPECT_EQ(announced(), "WarnSpecial");
    EXPECT_TRUE(shown("FireBreath"));
    Random::queue(1);  // the breath's roar
    Random::queue(4);  // and after the special burst a pause: nothing to announce
    run(drago_Boss::kWarning);
    EXPECT_TRUE(game::SpecialWepnScript::Shot);
    EXPECT_EQ(announced(), "");
}

TEST_F(Dragon, ASpecialShotBecomesOneFallingShotAtItsHeight) {
    for (float x : {-9.0f, 9.0f}) {
        load();  // the boss's first roll comes after this one
        Random::queue(x);
        engine::GameObject& special = spawn("Dragon_SpecialShot", {20, 3});
        engine::Ref<engine::GameObject> kept(&special);
        run(1.46);
        EXPECT_EQ(count("Dragon_ShotDown"), 0);
        const float y = special.transform.position().y;
        run(0.1);
        EXPECT_TRUE(gone(kept));
        auto falling = all("Dragon_ShotDown");
        ASSERT_EQ(falling.size(), 1u);
        EXPECT_FLOAT_EQ(falling[0]->transform.position().x, x);
        EXPECT_NEAR(falling[0]->transform.position().y, y, 0.3);
    }
}

}  // namespace
