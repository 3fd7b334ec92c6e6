// Enemy guns under their gates, the turret and the emitters, and what each kind of
// enemy projectile does when it meets the character or the ground.
#include <gtest/gtest.h>

#include "enemies_fixture.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/ui/slider.h"
#include "game/enemies/BossSecondGun.h"
#include "game/enemies/ShotScript.h"
#include "game/enemies/WeaponScript.h"
#include "game/enemies/enemyShot.h"
#include "game/enemies/undead_Down_shot.h"
#include "game/player/MoveScript.h"

namespace {

using game::SpecialWepnScript;
using game::WeaponScript;

// Spawns guns, emitters and projectiles into a fresh stage, lets time run, and judges them by what
// can be counted afterwards: shots, flashes, bursts, lost health. Tests that need a bare stage
// keep the character at y -15, out of the line of fire, and those about hits put it at or near the
// origin. The gun gates are static members, so they belong to no world and a test sets the ones it
// relies on after loading. Timing checks advance by fixed steps of 0.02 s, and therefore allow
// 0.021 s of error.
class Guns : public testsupport::EnemiesFixture {
protected:
    // Two guns side by side, far above the character, pointing up and to the left.
    void loadGuns() {
        // The extra JSON opens with a comma because loadStage pastes it directly behind the
        // character's entry in the object list.
        loadStage({0, -15}, R"(,
    {"name": "Plain", "position": [-3, 10], "rotation": [0, 0, 135], "components": [
        {"type": "WeaponScript", "projectile": "#Bullet_Enemy", "muzzle": "#Effect_Muzzle"}]},
    {"name": "Special", "position": [3, 10], "components": [
        {"type": "SpecialWepnScript", "projectile": "#Bullet_Homing", "muzzle": "#Effect_Muzzle"}]})");
    }
    WeaponScript& plain() { return *object("Plain").getComponent<WeaponScript>(); }
    SpecialWepnScript& special() { return *object("Special").getComponent<SpecialWepnScript>(); }
};

TEST_F(Guns, EachGunFiresOnlyUnderItsOwnGateAndSwitch) {
    // Columns are the ordinary gun's static gate, its own Do switch, the other gun's gate, then
    // the shots expected from one Attack on each.
    struct Case {
        bool gate, doSwitch, specialGate;
        int plainShots, specialShots;
    } cases[] = {
        {false, true, false, 0, 0},
        {true, false, true, 0, 1},  // Do off stops only the ordinary gun
        {true, true, false, 1, 0},
        {false, false, true, 0, 1},
    };
    for (const auto& c : cases) {
        loadGuns();
        WeaponScript::Shot = c.gate;
        SpecialWepnScript::Shot = c.specialGate;
        plain().Do = c.doSwitch;
        plain().Attack(true);
        special().Attack(true);
        // Names the row in a failure by its three inputs as digits: the first row prints as 010.
        const std::string what =
            std::to_string(c.gate) + std::to_string(c.doSwitch) + std::to_string(c.specialGate);
        EXPECT_EQ(count("Bullet_Enemy"), c.plainShots) << what;
        EXPECT_EQ(count("Bullet_Homing"), c.specialShots) << what;
        // Exact comparison works because no frame runs between Attack and this check, so the
        // cooldown has not begun to count down. A refused call must leave it at 0, or a closed
        // gate would still delay the next shot.
        EXPECT_EQ(plain().shootCooldown, c.plainShots ? 0.25f : 0) << what;
        EXPECT_EQ(plain().CanAttack(), c.plainShots == 0) << what;
        EXPECT_EQ(special().CanAttack(), c.specialShots == 0) << what;
    }
}

TEST_F(Guns, ACallWithinTheCooldownIsIgnoredAndTheShotTakesTheGunsAim) {
    loadGuns();
    WeaponScript::Shot = true;
    plain().Do = true;
    // The first call passes false and later ones true, so the isEnemyShot flag tells afterwards
    // which call produced which bullet.
    plain().Attack(false);
    seconds(0.1);
    plain().Attack(true);
    EXPECT_EQ(count("Bullet_Enemy"), 1);
    frames(10);  // 16 frames, over 0.25 s since the shot
    plain().Attack(true);
    ASSERT_EQ(count("Bullet_Enemy"), 2);
    auto bullets = all("Bullet_Enemy");
    EXPECT_FALSE(bullets[0]->getComponent<game::ShotScript>()->isEnemyShot);
    EXPECT_TRUE(bullets[1]->getComponent<game::ShotScript>()->isEnemyShot);
    const engine::Vec2 aim = bullets[1]->getComponent<game::MoveScript>()->direction;
    // The gun is turned by 135 degrees, so its own x axis points to (cos 135, sin 135) = (-0.7071,
    // 0.7071).
    EXPECT_NEAR(aim.x, -0.7071f, 1e-4);
    EXPECT_NEAR(aim.y, 0.7071f, 1e-4);
    // Each muzzle flash goes 0.5 s after its shot.
    EXPECT_EQ(count("Effect_Muzzle"), 2);
    // The first shot is now about 0.27 + 0.25 = 0.52 s old and its flash is over. The second is
    // only 0.25 s old, so one flash remains.
    seconds(0.25);
    EXPECT_EQ(count("Effect_Muzzle"), 1);
    seconds(0.25);
    EXPECT_EQ(count("Effect_Muzzle"), 0);
}

TEST_F(Guns, TheTurretFiresJustInsideItsRangeAfterOneFullReload) {
    // The range limit of 12 is exclusive: 11.9 fires and exactly 12.0 does not.
    for (float gap : {11.9f, 12.0f}) {
        loadStage({-gap, 0});
        engine::GameObject& turret = spawn("Enemy_Turret", {0, 0});
        auto* t = turret.getComponent<game::enemyShot>();
        // Brackets the reload: nothing has been fired after 1.4 s, and one shot is out by 1.6 s.
        seconds(1.4);
        EXPECT_EQ(count("Bullet_Turret"), 0) << gap;
        seconds(0.2);
        EXPECT_EQ(count("Bullet_Turret"), gap < 12 ? 1 : 0) << gap;
        // Firing starts the timer again, so it is above zero in range. Out of range it has run
        // down and is not restarted.
        EXPECT_EQ(t->timeBtwShot > 0, gap < 12) << gap << ": out of range it stays ready";
    }
}

TEST_F(Guns, TheRainEmitterDropsThreeStackedShotsAtOneRandomPointEachPeriod) {
    loadStage({0, -15}, R"(,
    {"name": "Rain", "components": [{"type": "undead_Down_shot", "ShotDown": "#Emoji_Drop",
        "Startpoint": -8, "endpoint": 8, "randy": 10, "spawmRate": 0.8}]})");
    // Fixes only the first draw. The second point stays random, so further down x is compared with
    // -4.5 for the first group alone.
    engine::Random::queue(-4.5);
    std::vector<double> dropTimes;
    int seen = 0;
    // With 0.8 s between groups, 1.5 s has room for two of them but not for a third.
    while (world->time().time < 1.5) {
        steps(1);
        auto drops = all("Emoji_Drop");
        // Steps that add nothing are skipped. This counts on the first group still being alive
        // when the second appears, since the total must grow from 3 to 6.
        if (static_cast<int>(drops.size()) == seen) continue;
        ASSERT_EQ(drops.size(), static_cast<size_t>(seen + 3));
        dropTimes.push_back(world->time().time);
        const float x = drops.back()->transform.position().x;
        if (!seen) {
            EXPECT_FLOAT_EQ(x, -4.5f);
        }
        EXPECT_NEAR(drops.back()->transform.position().y, 10, 0.01);
        // Looks at the new group only, indices 0 to 2 and then 3 to 5. Exact equality shows that
        // one draw serves all three shots.
        for (int i = seen; i < seen + 3; ++i) EXPECT_EQ(drops[i]->transform.position().x, x);
        seen += 3;
    }
    ASSERT_EQ(dropTimes.size(), 2u);
    EXPECT_NEAR(dropTimes[1] - dropTimes[0], 0.8, 0.021);
}

TEST_F(Guns, ProjectilesMeetingTheCharacterOrTheGround) {
    struct Case {
        const char* projectile;
        bool onCharacter;  // else dropped onto the floor
        float damage;
        const char* burst;  // spawned where it ends, or ""
        bool gone;
    } cases[] = {
        {"Bullet_Enemy", true, 10, "Effect_BulletBurst", true},
        {"Bullet_Enemy", false, 0, "", false},  // stays until its 4 s are up
        {"Bullet_Boss", true, 0, "", true},
        {"Bullet_Boss", false, 0, "", true},
        {"Bomb_Boom", true, 12, "Effect_Explosion", true},
        {"Emoji_Drop", true, 8, "Effect_EmojiPop", true},
        {"Emoji_Drop", false, 0, "Effect_EmojiPop", true},
        {"Bullet_Homing", true, 8, "Effect_BossShotBurst", true},
    };
    for (const auto& c : cases) {
        // A new stage for each row brings the health bar back to 100, so damage does not add up
        // across rows.
        loadStage({0, 0});
        const std::string what = std::string(c.projectile) + (c.onCharacter ? " on" : " off");
        // A Ref is kept because the projectile may be removed during the run, and gone() accepts a
        // reference that has become empty.
        engine::Ref<engine::GameObject> p =
            &spawn(c.projectile, c.onCharacter ? engine::Vec2{-1.2f, 0} : engine::Vec2{5, -19.3f});
        // Not all templates need carry a MoveScript, hence the null check. The body's velocity is
        // set in either case: from x -1.2 the character's near side at -0.4 is 0.8 away, and from
        // y -19.3 the floor's top at -19.5 is 0.2 away.
        if (auto* move = p->getComponent<game::MoveScript>()) move->direction = {1, 0};
        p->getComponent<engine::Body>()->setVelocity(c.onCharacter ? engine::Vec2{4, 0}
                                                                   : engine::Vec2{0, -3});
        seconds(0.35);
        EXPECT_EQ(gone(p), c.gone) << what;
        EXPECT_EQ(health(), 100 - c.damage) << what;
        if (*c.burst) {
            EXPECT_EQ(count(c.burst), 1) << what;
        }
    }
}

TEST_F(Guns, ProjectileLifetimes) {
    struct Case {
        const char* projectile;
        double lifetime;
    } cases[] = {{"Bullet_Enemy", 4.0}, {"Bullet_Homing", 0.4}, {"Spark_Rise", 0.5}};
    for (const auto& c : cases) {
        loadStage({0, -15});
        // At (30, 10) there is neither character nor floor nearby, so only the projectile's own
        // timer can end it.
        engine::Ref<engine::GameObject> p = &spawn(c.projectile, {30, 10});
        // The lifetime is measured from the end of the first frame, so the clock is read after
        // this step.
        steps(1);  // its first frame
        const double start = world->time().time;
        while (!gone(p) && world->time().time < start + 6) steps(1);
        EXPECT_NEAR(world->time().time - start, c.lifetime, 0.021) << c.projectile;
    }
    // The spark rises in its own axes.
    loadStage({0, -15});
    engine::GameObject& spark = spawn("Spark_Rise", {30, 0});
    seconds(0.25);
    // At 6 units per second the spark has climbed 1.5 after 0.25 s. The tolerance is a little more
    // than one frame's rise of 0.1.
    EXPECT_NEAR(spark.transform.position().y, 6 * 0.25f, 0.11f);
}

TEST_F(Guns, TheBombEmitterReleasesBombsOnlyWhileTheBossLives) {
    // A health of 1 still counts as alive and 0.5 does not, although both are above zero.
    for (float hp : {1.0f, 0.5f}) {
        loadStage({0, -15}, R"(,
    {"name": "BossHp", "components": [{"type": "Slider", "minValue": 0, "maxValue": 100}]},
    {"name": "Emitter", "position": [-20, 10], "components": [{"type": "ShotBoomEmoji",
        "spawmRate": 1, "boom1": "#Bomb_Boom", "Boss_Hp": "@BossHp"}]})");
        object("BossHp").getComponent<engine::Slider>()->setValue(hp);
        seconds(2.5);
        // Three bombs in 2.5 s at a period of 1 s means that the first comes near the start,
        // without waiting a full period.
        EXPECT_EQ(count("Bomb_Boom"), hp >= 1 ? 3 : 0) << hp;
    }
}

}  // namespace
