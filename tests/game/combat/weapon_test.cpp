// The weapon, its projectiles and the coin-contact effect.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/gfx/particle_effect.h"
#include "engine/input/input.h"
#include "engine/physics/area.h"
#include "engine/physics/body.h"
#include "engine/ui/input_script.h"
#include "game/combat/shootProj.h"
#include "game/combat/wepn.h"
#include "game/player/Movement.h"
#include "support/game_fixture.h"

namespace {

using engine::Vec3;
using game::wepn;

// A weapon with two of its fourteen templates set, and a muzzle 0.5 ahead of it.
constexpr const char* kWeaponScene = R"({"objects": [
    {"name": "Weapon", "position": [0, 1], "components": [
        {"type": "wepn", "shotEffect": "@Weapon/Muzzle", "shotPoint": "@Weapon/Muzzle",
         "Base": "#Bolt", "Nova": "#Star"}],
     "children": [{"name": "Muzzle", "position": [0.5, 0], "rotation": %s,
                   "components": [{"type": "ParticleEffect"}]}]}]})";

// Shots are counted by the name of the template they came from, and flashes by how often the
// muzzle's effect has played.
class Weapon : public testsupport::GameFixture {
protected:
    Weapon() {
        // The two templates are alike except for the name, which is how a test tells which field
        // of the weapon was used.
        for (const char* name : {"Bolt", "Star"})
            writeTemplate(name, std::string(R"({"name": ")") + name + R"(", "tag": "Shot",
                "components": [{"type": "Body", "gravityScale": 0},
                               {"type": "CircleArea", "radius": 0.1, "isTrigger": true},
                               {"type": "shootProj", "speed": 10, "effect": "#Burst"}]})");
        writeTemplate("Burst", R"({"name": "Burst", "components": [{"type": "ParticleEffect"}]})");
    }

    // Does not make a world, unlike the loader of the health tests, so a loop over cases has to
    // call makeGameWorld() before it.
    void load(const char* muzzleRotation = "0") {
        char buf[1024];
        // Fills the single %s with the muzzle's rotation in degrees. A scene that outgrew the
        // buffer would be cut off and no longer parse, so enlarge it along with the scene.
        std::snprintf(buf, sizeof buf, kWeaponScene, muzzleRotation);
        loadGameScene(buf);
    }
    wepn& weapon() { return *object("Weapon").getComponent<wepn>(); }
    int flashes() {
        return object("Weapon/Muzzle").getComponent<engine::ParticleEffect>()->playCount();
    }
};

TEST_F(Weapon, FiresAtMostOncePerTenthOfASecondOfGameClock) {
    load();
    frames(6);
    wepn& w = weapon();
    w.ShotBtn();
    EXPECT_EQ(count("Bolt"), 1);
    // The weapon stores the time until which it refuses shots, here 0.1 s after the one just
    // fired.
    EXPECT_DOUBLE_EQ(w.nextSpawm, world->time().time + 0.1);

    frames(3);  // 0.05 s later: dropped, not queued
    w.ShotBtn();
    // The clock is set by hand because whole frames would not land exactly on the limit.
    world->time().time = w.nextSpawm;  // exactly 0.1 s after the shot: still dropped
    w.ShotBtn();
    EXPECT_EQ(count("Bolt"), 1);
    EXPECT_EQ(flashes(), 1) << "a dropped request shows no flash";

    // The next larger double is the smallest step past the limit. Together with the refused shot
    // above, it pins the comparison as strictly greater.
    world->time().time = std::nextafter(w.nextSpawm, std::numeric_limits<double>::infinity());
    w.ShotBtn();
    EXPECT_EQ(count("Bolt"), 2);
    EXPECT_EQ(flashes(), 2);
}

TEST_F(Weapon, TheShotNameSelectsTheTemplateFieldOfExactlyThatName) {
    // Names are matched letter for letter: "Nova" fires the star, while "nova" and "NOVA" fire
    // nothing.
    struct Case {
        const char* shotName;
        int bolts, stars;
    } cases[] = {{"Base", 1, 0}, {"Nova", 0, 1},  {"nova", 0, 0},
                 {"NOVA", 0, 0}, {"Spike", 0, 0}, {"", 0, 0}};
    for (const auto& c : cases) {
        // A new world for each name keeps the counts at one shot and stops the spacing of the last
        // case from blocking this one.
        makeGameWorld();
        load();
        wepn::shotName = c.shotName;
        frames(1);
        weapon().ShotBtn();
        EXPECT_EQ(count("Bolt"), c.bolts) << c.shotName;
        EXPECT_EQ(count("Star"), c.stars) << c.shotName;
        // Spike's template field is empty here: like an unknown name, it fires nothing,
        // yet the flash plays and the spacing starts.
        EXPECT_EQ(flashes(), 1) << c.shotName;
        EXPECT_GT(weapon().nextSpawm, 0) << c.shotName;
    }
}

TEST_F(Weapon, FollowsTheSteeringAndALeftFacingWeaponShootsLeft) {
    // The muzzle aims 10 degrees up: facing left it must aim up and to the left.
    load("10");
    wepn& w = weapon();
    game::Movement::moveInputs = -1;
    // Ten frames and not one, because a weapon that flipped on every frame would be back at its
    // original scale after an even number.
    frames(10);
    EXPECT_FALSE(w.facingRight);
    EXPECT_EQ(object("Weapon").transform.localScale(), (Vec3{-1, 1, 1})) << "flipped once only";
    // The muzzle sits 0.5 ahead of the weapon, so mirroring the parent takes it to about -0.5.
    EXPECT_LT(object("Weapon/Muzzle").transform.position().x, 0);

    w.ShotBtn();
    frames(1);
    auto* shot = object("Bolt").getComponent<engine::Body>();
    // Speed 10 at 10 degrees is about 9.85 across and 1.74 up. Facing left changes the sign of the
    // first and leaves the second alone.
    EXPECT_NEAR(shot->velocity().x, -10 * std::cos(10 * engine::kDegToRad), 1e-3);
    EXPECT_NEAR(shot->velocity().y, 10 * std::sin(10 * engine::kDegToRad), 1e-3);

    game::Movement::moveInputs = 0;  // no steering never flips
    frames(10);
    EXPECT_FALSE(w.facingRight);
    // A small positive value is enough to turn the weapon back; the strength of the steering does
    // not matter.
    game::Movement::moveInputs = 0.2f;
    frames(10);
    EXPECT_TRUE(w.facingRight);
    EXPECT_EQ(object("Weapon").transform.localScale(), (Vec3{1, 1, 1}));
    world->time().time += 1;
    w.ShotBtn();
    frames(1);
    // The first shot is still flying left under the same name, so looking up one "Bolt" could find
    // the wrong one. Moving right at about 9.85, the new shot passes the limit of 9.
    int rightwards = 0;
    for (const auto& o : world->objects())
        if (o->name == "Bolt" && o->getComponent<engine::Body>()->velocity().x > 9) ++rightwards;
    EXPECT_EQ(rightwards, 1);
}

TEST_F(Weapon, TheZKeyFiresOnEachPressUnlessTheGateIsRaised) {
    // Frames of one physics step each, and frames of which most hold none: every press
    // fires once either way.
    for (float frame : {engine::Time::kFixedStep, 1.0f / 200}) {
        for (float gate : {0.0f, 0.5f}) {
            makeGameWorld();
            load();
            // Any value above zero blocks firing, from the key as well as from the button.
            weapon().timeBtwShot = gate;
            // Each entry gives a time, a key and its new state. The first press is held for 0.1 s
            // and the second for 0.01 s, which is just two frames at 200 a second.
            auto script = engine::InputScript::parse(
                "0.1 key Z down\n0.2 key Z up\n0.4 key Z down\n0.41 key Z up\n", "fire.txt");
            // The hook keeps a reference to `script`, so no frame may run in this world once the
            // script has gone out of scope.
            world->setFrameStartHook([&script](engine::World& w) { script.apply(w); });
            // Ends after the first press and release and before the second press, so a second shot
            // here could only come from the held key.
            seconds(0.3, frame);
            EXPECT_EQ(count("Bolt"), gate > 0 ? 0 : 1) << "held keys do not fire again";
            seconds(0.2, frame);
            EXPECT_EQ(count("Bolt"), gate > 0 ? 0 : 2) << "frame " << frame;
            if (gate > 0) {
                weapon().ShotBtn();
                EXPECT_EQ(count("Bolt"), 0) << "the gate holds the button too";
            }
        }
    }
}

// Z and X pressed while the game stands still, paused by the game or held by an
// advert on screen, are dropped: nothing fires or turns over once play resumes. A
// press after resuming acts as usual.
TEST_F(Weapon, KeysPressedWhilePausedDoNothingOnceResumed) {
    for (const char* pause : {"time scale 0", "advert on screen"}) {
        SCOPED_TRACE(pause);
        makeGameWorld();
        loadGameScene(R"({"objects": [
            {"name": "Weapon", "components": [{"type": "wepn", "Base": "#Bolt"}]},
            {"name": "Hero", "position": [0, 5], "components": [
                {"type": "Body", "gravityScale": 3}, {"type": "BoxArea"},
                {"type": "PlayerGravty"}]}]})");
        auto& hero = *object("Hero").getComponent<engine::Body>();
        // Stops play in one of two ways, by a time scale of zero or by a count of holds, and
        // undoes the same one when called with false.
        auto setPaused = [&](bool paused) {
            if (std::string(pause) == "time scale 0")
                world->time().timeScale = paused ? 0.0f : 1.0f;
            else
                world->time().holds = paused ? 1 : 0;
        };
        // Both keys go down or up at the start of the next frame, as from the keyboard.
        std::optional<bool> keysDown;
        // Applies a waiting change at the start of a frame and then empties it, so each request
        // reaches the keys once. An empty value leaves them as they are.
        world->setFrameStartHook([&keysDown](engine::World& w) {
            if (keysDown)
                for (const char* key : {"Z", "X"}) w.input().setKey(key, *keysDown);
            keysDown.reset();
        });
        // Requests the change and runs the one frame that applies it, so the key has its new state
        // on return.
        auto keys = [&](bool down) {
            keysDown = down;
            frames(1);
        };
        frames(3);
        setPaused(true);
        // Pressed and released entirely within the pause. Ten frames after resuming there must be
        // no shot and no change of gravity.
        keys(true);
        keys(false);
        frames(5);
        setPaused(false);
        frames(10);
        EXPECT_EQ(count("Bolt"), 0);
        EXPECT_EQ(hero.gravityScale(), 3);

        setPaused(true);
        keys(true);  // still held when play resumes
        setPaused(false);
        frames(10);
        keys(false);
        EXPECT_EQ(count("Bolt"), 0);
        EXPECT_EQ(hero.gravityScale(), 3);

        // The keys were let go before this, so it counts as a new press: one shot is fired and
        // gravity turns from 3 to -3.
        keys(true);
        keys(false);
        frames(2);
        EXPECT_EQ(count("Bolt"), 1);
        EXPECT_EQ(hero.gravityScale(), -3);
    }
}

// Takes the templates from Weapon and runs once for each tag, spawning the shot directly without
// using a weapon.
class Projectile : public Weapon, public ::testing::WithParamInterface<const char*> {};

TEST_P(Projectile, BurstsOnEnemiesInTheSameStepAndFliesThroughAnythingElse) {
    const std::string tag = GetParam();
    // These three tags must set off the burst. For the others in the list the shot has to pass
    // through the target.
    const bool enemy = tag == "danger" || tag == "sowrd_danger" || tag == "bite_danger";
    // Ground, then the target, across the projectile's path.
    loadGameScene(R"({"objects": [
        {"name": "Ground", "tag": "Ground", "position": [2, 0], "components": [
            {"type": "BoxArea", "size": [1, 4]}]},
        {"name": "Target", "tag": ")" +
                  tag + R"(", "position": [5, 0], "components": [
            {"type": "BoxArea", "size": [1, 1]}]}]})");
    // The shot starts at the origin. The ground covers x from 1.5 to 2.5 and the target begins at
    // 4.5, so the ground is crossed first whatever the tag is.
    ASSERT_NE(world->spawn("Bolt", {0, 0, 0}), nullptr);
    double burstAt = -1;
    float xWhenBurst = 0;
    // Three seconds outlast the shot's life of two, in which it could cover 20 units, so a burst
    // that has not come by then is not coming.
    while (world->time().time < 3 && burstAt < 0) {
        // Read before the frame, because the shot is already gone when the burst is found.
        float x = count("Bolt") ? object("Bolt").transform.position().x : 0;
        frames(1);
        if (count("Burst")) {
            burstAt = world->time().time;
            xWhenBurst = x;
            EXPECT_EQ(count("Bolt"), 0) << "gone in the step it burst";
        }
    }
    if (enemy) {
        ASSERT_GT(burstAt, 0) << "no burst on " << tag;
        EXPECT_NEAR(object("Burst").transform.position().x, xWhenBurst, 0.35);
        // The target's near side is at 4.5 and the shot's radius is 0.1, so they meet at about
        // 4.4. The tolerance is roughly two frames of flight, 10 / 60 = 0.17 each.
        EXPECT_NEAR(xWhenBurst, 4.4, 0.35);
    } else {
        EXPECT_LT(burstAt, 0) << "burst on " << tag;
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, Projectile,
                         ::testing::Values("danger", "sowrd_danger", "bite_danger", "Ground",
                                           "coin", "Player", "Untagged"));

TEST_F(Weapon, AProjectileIsGoneTwoSecondsAfterItsFirstFrame) {
    // It ends inside a wall: its end of overlap comes after it is gone.
    loadGameScene(R"({"objects": [{"name": "Wall", "tag": "Ground", "position": [20, 0],
        "components": [{"type": "BoxArea", "size": [4, 4]}]}]})");
    // At speed 10 the shot is near x = 20 after two seconds, in the middle of the wall, which
    // covers 18 to 22.
    ASSERT_NE(world->spawn("Bolt", {0, 0, 0}), nullptr);
    frames(1);
    const double first = world->time().time;
    while (count("Bolt") && world->time().time < 5) frames(1);
    EXPECT_NEAR(world->time().time - first, 2.0, kFrame + 1e-6);
    // Gives the end of the overlap time to arrive, so that a burst caused by it would be seen.
    frames(2);
    EXPECT_EQ(count("Burst"), 0);
}

TEST_F(Weapon, BumpingIntoACoinPlaysTheCoinEffectAndSoundForTwoSeconds) {
    for (const char* tag : {"coin", "Ground"}) {
        // Has no components and so cannot time its own removal; the two seconds must come from
        // outside it.
        writeTemplate("Sparkle", R"({"name": "Sparkle"})");
        makeGameWorld();
        // The hero starts above the floor and falls onto it, so this is a solid contact and not an
        // overlap.
        loadGameScene(std::string(R"({"objects": [
            {"name": "Floor", "tag": ")") +
                      tag + R"(", "components": [{"type": "BoxArea", "size": [4, 1]}]},
            {"name": "Hero", "position": [0, 1.5], "components": [
                {"type": "Body", "freezeRotation": true}, {"type": "BoxArea"},
                {"type": "AudioSource", "clip": "coin"},
                {"type": "EffectScript", "CoinEffect": "#Sparkle"}]}]})");
        const bool coin = std::string(tag) == "coin";
        while (!count("Sparkle") && world->time().time < 1) frames(1);
        EXPECT_EQ(count("Sparkle"), coin ? 1 : 0) << tag;
        EXPECT_EQ(object("Hero").getComponent<engine::AudioSource>()->playCount(), coin ? 1 : 0)
            << tag;
        // With the plain ground the loop above ran its full second without an effect, so there is
        // no lifetime left to measure.
        if (!coin) continue;
        const double spawned = world->time().time;
        while (count("Sparkle") && world->time().time < 5) frames(1);
        EXPECT_NEAR(world->time().time - spawned, 2.0, kFrame + 1e-6);
    }
}

// The weapon template of the game, with the fourteen shot types as GAME.md describes them.
TEST_F(Weapon, TheGamesWeaponFiresEachOfTheFourteenShotTypes) {
    // Works on the game's own templates instead of the small ones that the constructor writes.
    makeShippedWorld();
    loadInline(R"({"objects": [{"template": "Weapon"}]})");
    struct Case {
        const char* name;
        float speed;
    } cases[] = {{"Base", 18},     {"BlackHole", 8},  {"Forzen", 16}, {"Ice", 14},
                 {"lighting", 30}, {"LightingT", 28}, {"Nova", 20},   {"Nuke", 10},
                 {"Plasma", 22},   {"Proton", 20},    {"Rocke", 15},  {"Sniper", 40},
                 {"Soul", 12},     {"Spike", 24}};
    for (const auto& c : cases) {
        wepn::shotName = c.name;
        // Moves the clock past the 0.1 s spacing without running a frame, so the shots stay where
        // they appeared and none reaches the end of its life.
        world->time().time += 1;
        weapon().ShotBtn();
        const std::string spawned = std::string("Shot_") + c.name;
        ASSERT_EQ(count(spawned), 1) << c.name;
        engine::GameObject& shot = object(spawned);
        EXPECT_EQ(shot.tag, "Shot");
        auto* proj = shot.getComponent<game::shootProj>();
        ASSERT_NE(proj, nullptr) << c.name;
        EXPECT_EQ(proj->speed, c.speed) << c.name;
        // The effect is held as a template name, so a misspelt one would not show until a shot
        // burst; it is looked up here instead.
        EXPECT_TRUE(world->hasTemplate(proj->effect.name)) << c.name;
        EXPECT_TRUE(shot.getComponent<engine::Area>()->isTrigger()) << c.name;
        EXPECT_EQ(shot.getComponent<engine::Body>()->gravityScale(), 0) << c.name;
    }
    // One flash for each of the fourteen types, which also confirms that none of the requests was
    // dropped.
    EXPECT_EQ(object("Weapon/ShotPoint").getComponent<engine::ParticleEffect>()->playCount(), 14);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

}  // namespace
