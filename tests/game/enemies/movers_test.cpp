// The enemy movers on their shipped templates: approach and attack ranges, poses,
// the two ways of turning, the gunner's search and spawn-in, the flyers.
#include <gtest/gtest.h>

#include "enemies_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/area.h"
#include "game/enemies/EnemyG.h"
#include "game/enemies/FlyDragon.h"
#include "game/enemies/WeaponScript.h"
#include "game/enemies/enemyFollow.h"
#include "game/enemies/undead_attack.h"
#include "game/player/MoveScript.h"
#include "game/stages/LevelUp.h"

namespace {

using engine::Vec3;

// Places walkers, the gunner and flyers at chosen distances from the character and checks where
// they move, which way they turn and when they attack. Tests load a stage, spawn the enemy, adjust
// its public fields if needed, and then run it. Single steps of 0.02 s are used where one decision
// is under test, longer runs where a search, a flight or a lifetime must play out. The gunner and
// its gun meet through the static gate WeaponScript::Shot: the gunner opens or shuts it by range,
// and the gun reads it when asked to fire.
class Movers : public testsupport::EnemiesFixture {
protected:
    static Vec3 facing(const engine::GameObject& o) {
        // Directions are compared instead of quaternions, since q and -q stand for the same
        // rotation and would differ number by number.
        return o.transform.rotation() * Vec3{1, 0, 0};
    }
    // The expected pose includes the tilt of -2 degrees about z that goes with the turn about y.
    static Vec3 poseFacing(float y) { return engine::Quat::euler(0, y, -2) * Vec3{1, 0, 0}; }
};

TEST_F(Movers, TheSwordWalkerAttacksJustInsideItsRangeAndApproachesAtIt) {
    struct Case {
        float gap;  // from the walker to the character
        bool attackPose;
        bool poseApplied;
    } cases[] = {{1.3f, false, true}, {1.29f, true, true}, {1.29f, false, false}};
    // The range of 1.3 is exclusive. The third row repeats the second with the pose switched off,
    // which separates stopping in range from showing the attack.
    for (const auto& c : cases) {
        loadStage({c.gap, 0});
        engine::GameObject& walker = spawn("Enemy_Sword", {0, 0});
        walker.getComponent<game::enemyFollow>()->applyAtkAnimation = c.poseApplied;
        steps(1);
        const float moved = walker.transform.position().x;
        // Taken from the gap and not from attackPose, because the third row stands still although
        // it takes no pose.
        const bool attacking = c.gap < 1.3f;
        // One step at 2.5 units per second is 0.05. The first row thereby shrinks its gap from 1.3
        // to 1.25 and is in range for the steps below.
        EXPECT_NEAR(moved, attacking ? 0 : 2.5f * 0.02f, 1e-5) << c.gap;
        EXPECT_EQ(walker.getComponent<engine::Animator>()->getBool("attack"), c.attackPose)
            << c.gap;
        EXPECT_EQ(walker.child("Blade")->activeSelf(), c.attackPose) << c.gap;
        // A step later the first has closed in too. The blade reaches a character in the
        // range; without the pose it never comes out.
        steps(3);
        EXPECT_EQ(walker.child("Visual")->getComponent<engine::SpriteRenderer>()->sprite,
                  c.poseApplied ? "enemy_sword_attack" : "enemy_sword")
            << c.gap;
        EXPECT_EQ(walker.child("Blade")->activeSelf(), c.poseApplied) << c.gap;
        // The blade has cost 15 once by now, even for the row that was already in contact range
        // from the first step.
        EXPECT_EQ(health(), c.poseApplied ? 85 : 100) << c.gap;
    }
}

TEST_F(Movers, MirrorAndRotateTurnToFaceTheCharacterOnEitherSide) {
    loadStage({5, 0.5f});
    engine::GameObject& walker = spawn("Enemy_Sword", {0, 0});
    engine::GameObject& undead = spawn("Enemy_Undead", {0, 0});
    steps(1);  // the character is on the right
    // The walker turns by the sign of its x scale, the undead by rotating about y. Both have
    // facingRight false while the character is on their right and true when it is on their left,
    // so the flag must not be read as the side of the target.
    EXPECT_LT(walker.transform.localScale().x, 0);
    EXPECT_FALSE(walker.getComponent<game::enemyFollow>()->facingRight);
    EXPECT_NEAR((facing(undead) - poseFacing(180)).length(), 0, 1e-4);
    EXPECT_FALSE(undead.getComponent<game::undead_attack>()->facingRight);

    // The character is moved across in one go, so both must turn back within a single step and not
    // gradually.
    hero().transform.setPosition({-5, 0.5f});
    steps(1);
    EXPECT_GT(walker.transform.localScale().x, 0);
    EXPECT_TRUE(walker.getComponent<game::enemyFollow>()->facingRight);
    EXPECT_NEAR((facing(undead) - poseFacing(0)).length(), 0, 1e-4);
    EXPECT_TRUE(undead.getComponent<game::undead_attack>()->facingRight);
}

TEST_F(Movers, TheUndeadTakesOnlyItsAttackPoseInRange) {
    for (float gap : {1.0f, 3.0f}) {
        loadStage({gap, 0});
        engine::GameObject& undead = spawn("Enemy_Undead", {0, 0});
        auto* anim = undead.getComponent<engine::Animator>();
        // Both flags are set beforehand, so finding them false proves that the undead clears them,
        // in range at 1.0 as well as out of range at 3.0.
        anim->setBool("IsSpell", true);
        anim->setBool("IsShot", true);
        steps(1);
        EXPECT_EQ(anim->getBool("IsAttack"), gap < 1.2f) << gap;
        EXPECT_FALSE(anim->getBool("IsSpell")) << gap;
        EXPECT_FALSE(anim->getBool("IsShot")) << gap;
    }
}

TEST_F(Movers, TheGunnerSearchesUntilTheCharacterExistsThenComesIn) {
    loadStage({-5, 0}, "", /*heroShown=*/false);
    engine::GameObject& gunner = spawn("Enemy_Gunner", {0, 0});
    auto* g = gunner.getComponent<game::EnemyG>();
    auto* area = gunner.getComponent<engine::Area>();
    auto* gun = gunner.child("Gun")->getComponent<game::WeaponScript>();
    seconds(2);
    EXPECT_TRUE(g->searchingForThePlayer);
    EXPECT_FALSE(g->hasSpawn);
    EXPECT_FALSE(area->enabled());
    EXPECT_FALSE(gun->enabled());
    // While it has no target the gunner must not drift, and its area and gun stay disabled, so it
    // can neither be hit nor shoot.
    EXPECT_EQ(gunner.transform.position().x, 0);

    // Fetched through named(), as the character is still hidden at this point.
    named("Hero").setActive(true);
    const double shown = world->time().time;
    while (!area->enabled() && world->time().time < shown + 2) frames(1, engine::Time::kFixedStep);
    // The search runs periodically, so in the worst case the character appears just after an
    // attempt and a whole period passes, plus one step.
    EXPECT_LE(world->time().time - shown, game::EnemyG::kSearchPeriod + 0.021);
    EXPECT_TRUE(gun->enabled());
    EXPECT_FALSE(g->searchingForThePlayer);
    EXPECT_TRUE(g->hasSpawn);
    // In range from the first step with a target: the gate opens, and the gun fires
    // from the next step on, to the left where the character is.
    EXPECT_TRUE(game::WeaponScript::Shot);
    // No bullet yet in the step that opens the gate; the count of 1 after the next step fixes the
    // order between gunner and gun.
    EXPECT_EQ(count("Bullet_Enemy"), 0);
    steps(1);
    ASSERT_EQ(count("Bullet_Enemy"), 1);
    EXPECT_LT(all("Bullet_Enemy")[0]->getComponent<game::MoveScript>()->direction.x, -0.9f);
}

TEST_F(Movers, AGunnerHiddenWhileSearchingSearchesAgainWhenShown) {
    // As the hub's respawn does: the enemies are hidden and shown again.
    loadStage({-5, 0}, "", /*heroShown=*/false);
    engine::GameObject& gunner = spawn("Enemy_Gunner", {0, 0});
    seconds(0.3);
    // Hidden at 0.3 s, in the middle of its search. The character then appears while the gunner is
    // inactive, so it can be found only if the search starts again on showing.
    gunner.setActive(false);
    named("Hero").setActive(true);
    seconds(1);
    gunner.setActive(true);
    // One period and a small margin, counted from the moment it is shown again; the second spent
    // hidden must not be needed or relied on.
    seconds(game::EnemyG::kSearchPeriod + 0.05);
    EXPECT_TRUE(gunner.getComponent<game::EnemyG>()->hasSpawn);
    EXPECT_TRUE(gunner.getComponent<engine::Area>()->enabled());
}

TEST_F(Movers, TheGunnerClosesInAndShutsTheGateOutOfRangeAndShootsWhereItFaces) {
    for (float side : {-1.0f, 1.0f}) {
        loadStage({side * 10, 0});
        engine::GameObject& gunner = spawn("Enemy_Gunner", {0, 0});
        // Opened by hand so that finding it shut shows that the gunner closed it, and that it was
        // not merely closed from the start.
        game::WeaponScript::Shot = true;
        steps(2);
        EXPECT_FALSE(game::WeaponScript::Shot) << side;  // out of range: closed
        // Two steps at 3 units per second come to 0.12, towards whichever side the character is
        // on.
        EXPECT_NEAR(gunner.transform.position().x, side * 2 * 3 * 0.02f, 1e-4) << side;
        // The first step only spawns in and closes the gate before the gun is first asked.
        EXPECT_EQ(count("Bullet_Enemy"), 0) << side;
        // A distance of 5 lies within the firing range, while the earlier 10 did not.
        hero().transform.setPosition({side * 5, 0});
        seconds(2, engine::Time::kFixedStep);
        auto bullets = all("Bullet_Enemy");
        ASSERT_FALSE(bullets.empty()) << side;
        // Multiplying by side lets one comparison serve both directions: a shot to the left has x
        // near -1, and -1 times -1 is 1.
        EXPECT_GT(bullets.back()->getComponent<game::MoveScript>()->direction.x * side, 0.9f)
            << side;
    }
}

TEST_F(Movers, ABatHitByAShotBurstsWithoutExperienceAndOneHittingTheCharacterHurts) {
    loadStage({-6, 0});
    const engine::Quat left = engine::Quat::euler(0, 180, 0);
    // Spawned through the world because the fixture's spawn() takes no rotation, and turned by 180
    // degrees the bat flies left, towards the shot and the character.
    engine::Ref<engine::GameObject> bat = world->spawn("Enemy_Bat", {0, 0}, left);
    spawn("Shot_Base", {-1.5f, 0});
    // Experience is static, so the test compares it with its value before the hit and not with
    // zero.
    const int xp = game::LevelUp::experience;
    seconds(0.5);
    EXPECT_TRUE(gone(bat));
    EXPECT_EQ(count("Effect_Explosion"), 1);
    EXPECT_EQ(count("Pickup_Coin") + count("Pickup_Omz"), 0);
    EXPECT_EQ(game::LevelUp::experience, xp);

    engine::Ref<engine::GameObject> second = world->spawn("Enemy_Bat", {-3, 0}, left);
    seconds(1);
    EXPECT_TRUE(gone(second));
    // Exactly one loss of 15 in the whole test, so the bat that was shot did no harm.
    EXPECT_EQ(health(), 85);
    // A bat that meets nothing flies left for its lifetime.
    engine::Ref<engine::GameObject> third = world->spawn("Enemy_Bat", {0, 10}, left);
    // Brackets the lifetime of about 7 s: still there after 6.9 s and gone by 7.1 s. At y 10 it
    // passes well above the character.
    seconds(6.9);
    EXPECT_FALSE(gone(third));
    EXPECT_LT(third->transform.position().x, -25);
    seconds(0.2);
    EXPECT_TRUE(gone(third));
}

TEST_F(Movers, TheOrbHomesInAndGoesWhenTheCharacterIsGone) {
    loadStage({4, 3});
    engine::Ref<engine::GameObject> orb = &spawn("Enemy_Orb", {0, 0});
    seconds(1);
    const Vec3 at = orb->transform.position();
    // The character is 5 away at (4, 3). After one second the orb has covered 1.5 along that line,
    // so y / x is 3 / 4 = 0.75, and it is still too far off to touch.
    EXPECT_NEAR(at.length(), 1.5f, 0.05f);
    EXPECT_NEAR(at.y / at.x, 0.75f, 1e-3);
    world->remove(hero());
    frames(2);
    EXPECT_TRUE(gone(orb));
}

TEST_F(Movers, TheDragonAtItsWayPointShowsTheMissionScreamsAndGoes) {
    loadStage({0, -10}, R"(,
    {"name": "Goal", "tag": "WayPoints", "position": [6, 4],
     "components": [{"type": "CircleArea", "radius": 0.3, "isTrigger": true}]},
    {"name": "Mission", "shown": false})");
    engine::Ref<engine::GameObject> dragon = &spawn("Enemy_Dragon", {0, 4});
    auto* fly = dragon->getComponent<game::FlyDragon>();
    // The goal and the mission are objects of this stage, so they are wired up here before the
    // first frame runs.
    fly->pointToGo = &object("Goal");
    fly->mission = &named("Mission");
    // Brackets the arrival: the mission is still hidden after 0.8 s, and by 1.1 s the goal is gone
    // and the mission shows.
    seconds(0.8);
    EXPECT_FALSE(named("Mission").activeSelf());
    seconds(0.3);
    EXPECT_EQ(world->find("Goal"), nullptr);
    EXPECT_TRUE(named("Mission").activeSelf());
    EXPECT_EQ(dragon->getComponent<engine::AudioSource>()->playCount(), 1);
    const double reached = world->time().time;
    while (!gone(dragon) && world->time().time < reached + 3) frames(1);
    // The arrival fell somewhere between 0.8 and 1.1 s, but the clock was read at 1.1 s. The
    // measured wait can therefore be up to 0.3 s short, which the tolerance of 0.35 covers.
    EXPECT_NEAR(world->time().time - reached, 2.0, 0.35);
}

}  // namespace
