// The shipped skeleton boss: its guns under the gate, its turning, and its three attacks
// forced by queued rolls.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "bosses_fixture.h"
#include "engine/core/random.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/particle_effect.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/box_area.h"
#include "game/bosses/SkeletonBoss.h"
#include "game/enemies/WeaponScript.h"

namespace {

using engine::Random;
using game::SkeletonBoss;

// Loads the shipped Boss_Skeleton template, so these tests also depend on the names and children
// in that template, such as the warnings, the guns and Soul.
class Skeleton : public testsupport::BossesFixture {
protected:
    // The boss at (4, 0) on a floor; the character at `hero`, floating.
    void load(engine::Vec2 hero = {-2, 0}) {
        // The floor is one unit thick with its centre at -1.7, so its top is at -1.2. The boss
        // starts above that and needs a moment to settle before its position can be compared.
        loadStage(hero, R"(,
    {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -1.7],
     "components": [{"type": "BoxArea", "size": [60, 1]}]},
    {"template": "Boss_Skeleton", "position": [4, 0]})");
        ASSERT_TRUE(startErrors.empty()) << startErrors.front();
    }
    engine::GameObject& boss() { return named("Boss_Skeleton"); }
    SkeletonBoss& skeleton() { return *boss().getComponent<SkeletonBoss>(); }
    // The guns fire two kinds of object, and a silent boss must have neither.
    int shots() { return count("Bullet_Boss") + count("Boss_Bolt"); }
    // Through the pause into the attack the queued roll picks.
    void forceAttack(int attack) {
        // The roll must be queued before the pause ends, when the boss draws it. The extra 0.05
        // seconds carry the test just into the attack, so timings that follow start from there.
        Random::queue(attack);
        seconds(SkeletonBoss::kPause + 0.05, engine::Time::kFixedStep);
    }
};

TEST_F(Skeleton, GunsStaySilentInTheFirstStepAndWhileTheGateIsShut) {
    load({-15, 0});  // far enough that no shot reaches it within the test
    // The box is off until the boss has taken its first step, which tells the switching-on apart
    // from the firing.
    EXPECT_FALSE(boss().getComponent<engine::BoxArea>()->enabled());
    Random::queue(2);                 // the volley, after the pause
    // The gate is a static value shared by the weapons, so it can be open before this boss has
    // done anything. Even then the first step must not fire.
    game::WeaponScript::Shot = true;  // open by someone else before the boss's first step
    steps(1);
    EXPECT_TRUE(boss().getComponent<engine::BoxArea>()->enabled());
    EXPECT_EQ(shots(), 0) << "the first step switches on and fires nothing";
    game::WeaponScript::Shot = false;
    // Together with the step before, this stops a little short of the pause's end, and the next
    // 0.12 seconds cross it.
    seconds(2.9, engine::Time::kFixedStep);
    EXPECT_EQ(shots(), 0) << "the pause keeps the gate shut";

    seconds(0.12, engine::Time::kFixedStep);
    EXPECT_TRUE(game::WeaponScript::Shot);
    EXPECT_TRUE(boss().getComponent<engine::Animator>()->getBool("IsSpell"));
    seconds(1, engine::Time::kFixedStep);
    EXPECT_GT(shots(), 0);
    // One second of the volley has been spent already, so it is taken off. The clock then stands
    // just beyond the volley's end, inside the next pause.
    seconds(SkeletonBoss::kVolley - 1, engine::Time::kFixedStep);
    EXPECT_FALSE(game::WeaponScript::Shot) << "shut again for the next pause";
    EXPECT_FALSE(boss().getComponent<engine::Animator>()->getBool("IsSpell"));
}

// The boss stands at x 4. With the character at 4 there is no side to turn to and the starting
// direction stays. At -2, to its left, facingRight is true, and at 9, to its right, it is false,
// so go by this table and not by the flag's name.
TEST_F(Skeleton, ItTurnsTowardTheCharacterButNotWhenDirectlyAbove) {
    struct Case {
        float heroX;
        bool facingRight;  // and so turned half round when false
    } cases[] = {{4, true}, {-2, true}, {9, false}};
    for (const auto& c : cases) {
        load({c.heroX, 3});
        steps(1);
        const std::string what = "character at x " + std::to_string(c.heroX);
        EXPECT_EQ(skeleton().facingRight, c.facingRight) << what;
        // The flag and the real rotation are checked apart, because a flag that flips without the
        // transform turning would leave the guns pointing the wrong way.
        const engine::Vec3 right = boss().transform.right();
        EXPECT_EQ(right.x > 0, c.facingRight) << what;
    }
}

TEST_F(Skeleton, EachAttackIsAnnouncedInThePausesLastHalfSecond) {
    const struct {
        int attack;
        const char* warning;
    } attacks[] = {{1, "WarnRun"}, {2, "WarnVolley"}, {3, "WarnSummons"}};
    const char* const all[] = {"WarnRun", "WarnVolley", "WarnSummons"};
    for (const auto& a : attacks) {
        load();
        // One sign for each attack: the run switches off the boss's box, the volley opens the
        // gate, and the summons brings numbered minions. Any of them showing up early means that
        // the warning came too late.
        const auto begun = [&] {
            return !boss().getComponent<engine::BoxArea>()->enabled() || game::WeaponScript::Shot ||
                   countNumbered("sowrd_enemy") > 0;
        };
        Random::queue(a.attack);
        // Stops 0.04 seconds before the warning is due. The next 0.1 seconds end 0.06 seconds into
        // it, and a further kWarning ends 0.06 seconds after the pause.
        seconds(SkeletonBoss::kPause - SkeletonBoss::kWarning - 0.04, engine::Time::kFixedStep);
        for (const char* w : all) EXPECT_FALSE(shown(w)) << w << " before attack " << a.attack;
        seconds(0.1, engine::Time::kFixedStep);
        // Wrapping in string_view compares the text; comparing the two char pointers would compare
        // addresses. Exactly the warning of the queued attack may be shown.
        for (const char* w : all) EXPECT_EQ(shown(w), std::string_view(w) == a.warning) << w;
        EXPECT_FALSE(begun()) << "attack " << a.attack << " waits for the pause's end";
        seconds(SkeletonBoss::kWarning, engine::Time::kFixedStep);
        EXPECT_TRUE(begun()) << "attack " << a.attack;
        for (const char* w : all)
            EXPECT_FALSE(shown(w)) << w << " once attack " << a.attack << " is on";
    }
}

TEST_F(Skeleton, TheSummonsRaisesTenNamedMinionsAtItsHeight) {
    load();
    steps(1);
    // The 3 picks the summons, and the ten offsets after it are drawn one for each minion in the
    // order of their numbers.
    Random::queue(3);
    const float offsets[] = {-5, 3, 0, -1, 2, -4.5f, 1, -2, 2.5f, -3};
    for (float o : offsets) Random::queue(o);
    seconds(SkeletonBoss::kPause - 0.1, engine::Time::kFixedStep);
    // Taken 0.1 seconds before the pause ends, and so before any minion exists. Minion 0 with
    // offset -5 is then expected five units to the left of this point.
    const engine::Vec3 at = boss().transform.position();  // the minions will jostle it
    seconds(0.12, engine::Time::kFixedStep);
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& m = named("sowrd_enemy" + std::to_string(i));
        // The small tolerance allows for the few steps of movement between the spawning and this
        // check.
        EXPECT_NEAR(m.transform.position().x, at.x + offsets[i], 0.2) << i;
        EXPECT_NEAR(m.transform.position().y, at.y, 0.2) << i;
    }
    EXPECT_EQ(countNumbered("sowrd_enemy"), 10);
    EXPECT_TRUE(boss().getComponent<engine::Animator>()->getBool("Islaugh"));
    seconds(SkeletonBoss::kSummons + 0.05, engine::Time::kFixedStep);
    EXPECT_FALSE(boss().getComponent<engine::Animator>()->getBool("Islaugh"));
}

TEST_F(Skeleton, TheRunAttackHidesTheBossInPlaceWhileItsDoubleChases) {
    load({-6, -0.5f});
    // Without this second the boss could still be dropping when its place is recorded. It also
    // eats into the pause, so after forceAttack the run is about 1.05 seconds old and not 0.05.
    seconds(1, engine::Time::kFixedStep);  // standing on the ground
    forceAttack(1);
    const engine::Vec3 at = boss().transform.position();
    EXPECT_FALSE(boss().getComponent<engine::BoxArea>()->enabled());
    // With the box off nothing would hold the boss up, so its body is made kinematic, which
    // gravity does not move. The exact comparison of positions further down relies on that.
    EXPECT_EQ(boss().getComponent<engine::Body>()->bodyType(), engine::BodyType::Kinematic);
    EXPECT_FALSE(boss().getComponentInChildren<engine::SpriteRenderer>()->enabled());
    engine::GameObject& run = named("Boss_SkeletonRun");
    const float startX = run.transform.position().x;
    seconds(1, engine::Time::kFixedStep);
    // The character is at x -6 and the boss at 4, so chasing means moving left, by more than three
    // units within this second.
    EXPECT_LT(run.transform.position().x, startX - 3) << "it runs at the character";
    seconds(5, engine::Time::kFixedStep);
    EXPECT_TRUE(run.getComponent<engine::Animator>()->getBool("IsAttack1")) << "and swings there";
    // Puts the character on the other side and out of reach. A single step must be enough for the
    // double to end its swing.
    hero().transform.setPosition({8, -0.5f, 0});
    steps(1);
    EXPECT_FALSE(run.getComponent<engine::Animator>()->getBool("IsAttack1"));
    seconds(0.8, engine::Time::kFixedStep);  // 7.9 s into the attack
    EXPECT_EQ(boss().transform.position(), at) << "it did not fall while hidden";
    // Goes past the end of the attack at about eight seconds, when the boss gets back its box,
    // sprite and dynamic body and the double is taken away.
    seconds(0.2, engine::Time::kFixedStep);
    // Back in the same place, give or take the ground's push on its box.
    EXPECT_NEAR(boss().transform.position().y, at.y, 0.05);
    EXPECT_NEAR(boss().transform.position().x, at.x, 0.05);
    EXPECT_TRUE(boss().getComponent<engine::BoxArea>()->enabled());
    EXPECT_TRUE(boss().getComponentInChildren<engine::SpriteRenderer>()->enabled());
    EXPECT_EQ(boss().getComponent<engine::Body>()->bodyType(), engine::BodyType::Dynamic);
    // A count of one shows that the soul effect was started once in the whole attack and not again
    // on each step.
    EXPECT_EQ(named("Soul").getComponent<engine::ParticleEffect>()->playCount(), 1);
    std::vector<engine::GameObject*> left;
    world->findAllWithTag("sowrd_danger", left);
    EXPECT_TRUE(left.empty()) << left.size() << " left, the double among them";
}

}  // namespace
