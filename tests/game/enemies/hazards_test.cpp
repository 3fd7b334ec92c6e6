// The stage's hazards on their shipped templates: the laser's patrol and beam, light
// reveal, the saw, dynamite and its blast, fire breath, the chest, timed removers.
#include <gtest/gtest.h>

#include "enemies_fixture.h"
#include "engine/core/random.h"
#include "engine/gfx/line_renderer.h"
#include "engine/gfx/particle_effect.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/enemies/laser.h"
#include "game/state/CounterDisplay.h"

namespace {

// Puts shipped hazards beside a character, a blocker or a route and checks what they do to health,
// popups, counters and other objects. Tests load a stage, spawn the hazard, then step the world so
// that contacts and timers can act. Areas take part in physics only from the first step, so a
// contact cannot be judged straight after spawning. Hazards that may use themselves up are held by
// Ref and tested with gone(). The chest's counters are static and outlive a stage, so they are
// compared with values read beforehand.
class Hazards : public testsupport::EnemiesFixture {
protected:
    game::laser& beam(engine::GameObject& o) { return *o.getComponent<game::laser>(); }
    engine::ParticleEffect& endFx(engine::GameObject& o) {
        return *o.child("EndFx")->getComponent<engine::ParticleEffect>();
    }
};

TEST_F(Hazards, TheLaserRunsThroughItsPointsThenShuttlesBetweenTheLastTwo) {
    loadStage({0, -15}, R"(,
    {"name": "Route", "tag": "WayPoints",
     "components": [{"type": "WayPoints", "wayPoints": ["@Route/A", "@Route/B", "@Route/C"]}],
     "children": [{"name": "A", "position": [0, 5]}, {"name": "B", "position": [3, 5]},
                  {"name": "C", "position": [3, 8]}]})");
    engine::GameObject& l = spawn("Hazard_Laser", {-2, 5});
    // Switched on by hand here; the beam tests below leave the flag alone and have the laser stand
    // still.
    beam(l).applyMoving = true;
    beam(l).speed = 10;
    // Records the target index whenever it changes, beginning with the initial one. The way is 2
    // units to A, then 3 to B and 3 to C, so at speed 10 a leg takes 0.2 or 0.3 s.
    std::vector<int> visits{beam(l).Waypoint};
    // Stops after seven targets. The 10 s limit turns a laser that never moves on into a failed
    // comparison instead of an endless loop.
    while (visits.size() < 7 && world->time().time < 10) {
        frames(1);
        if (beam(l).Waypoint != visits.back()) visits.push_back(beam(l).Waypoint);
    }
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 1, 2, 1, 2}));
    // A static switch shared by all physics queries, which has to be off once the laser has run.
    EXPECT_FALSE(engine::Physics::queriesStartInColliders);
}

TEST_F(Hazards, TheBeamEndsAtTheFirstThingItMeets) {
    // The character stands at x 4 with a half width of 0.4, so a free beam ends at 3.6. The wall
    // at 2 with a half width of 0.2 ends it at 1.8. A blocker tagged danger pulls the line back to
    // its start and hides the end effect.
    struct Case {
        const char* blocker;  // an object between the laser and the character, or ""
        float endX;           // where the line ends
        bool endShown;
        float health;
    } cases[] = {
        {"", 3.6f, true, 98},  // the character's near side, in both frames
        {R"(,{"name": "Foe", "tag": "danger", "layer": "Enemy", "position": [2, 0],
              "components": [{"type": "BoxArea", "size": [0.4, 2]}]})",
         0, false, 100},
        {R"(,{"name": "Wall", "tag": "Ground", "layer": "Ground", "position": [2, 0],
              "components": [{"type": "BoxArea", "size": [0.4, 2]}]})",
         1.8f, true, 100},
    };
    for (const auto& c : cases) {
        loadStage({4, 0}, c.blocker);
        engine::GameObject& l = spawn("Hazard_Laser", {0, 0});
        steps(1);  // the areas are in the world from the first step
        // A frame of zero length lets the laser cast again with the areas in place while nothing
        // moves. It still costs health, because damage goes by frames and not by elapsed time.
        frames(1, 0);
        auto* line = l.getComponent<engine::LineRenderer>();
        EXPECT_NEAR(line->end.x, c.endX, 0.02) << c.blocker;
        EXPECT_EQ(line->start.x, 0) << c.blocker;
        EXPECT_EQ(endFx(l).isPlaying(), c.endShown) << c.blocker;
        // The effect's position matters only while it plays, so the danger row skips it.
        if (c.endShown) {
            EXPECT_NEAR(endFx(l).transform().position().x, c.endX, 0.02);
        }
        EXPECT_EQ(health(), c.health) << c.blocker;
    }
}

TEST_F(Hazards, EveryFrameInTheBeamCostsItsDamage) {
    loadStage({4, 0});
    engine::GameObject& l = spawn("Hazard_Laser", {0, 0});
    beam(l).Dmg = 2;
    steps(1);
    // Read after the first step, so that step's own damage stays out of the sum: ten frames at 2
    // make exactly 20.
    const float before = health();
    frames(10);
    EXPECT_EQ(before - health(), 20);
}

TEST_F(Hazards, LightShowsItsPlatformAndSwitchesItsLaserOffWhileItFalls) {
    loadStage({0, -15}, R"(,
    {"name": "Platform", "shown": false},
    {"name": "Beam", "shown": true},
    {"name": "Socket", "position": [10, 0], "components": [
        {"type": "BoxArea", "size": [0.5, 0.5], "isTrigger": true},
        {"type": "ShowByLight", "ShowPlatform": "@Platform"},
        {"type": "liaserScript", "ShowLiser": "@Beam"}]})");
    engine::GameObject& lamp = spawn("Light_Lamp", {10, 0});
    steps(2);
    // named() is used because the platform starts hidden and the beam gets hidden, and both must
    // be found in either state.
    EXPECT_TRUE(named("Platform").activeSelf());
    EXPECT_FALSE(named("Beam").activeSelf());
    // Taking the lamp out of the socket's trigger must undo both effects, not just stop them from
    // being applied again.
    lamp.transform.setPosition({20, 0});
    steps(2);
    EXPECT_FALSE(named("Platform").activeSelf());
    EXPECT_TRUE(named("Beam").activeSelf());
}

TEST_F(Hazards, SawDynamiteAndBreathHurtWhoRunsIntoThem) {
    // Damage and popup are separate columns because they need not agree: the saw takes 30 from the
    // health bar while its popup reads -60.
    struct Case {
        const char* hazard;
        float damage;
        bool usedUp;
        const char* popup;
    } cases[] = {
        {"Hazard_Saw", 30, true, "-60"},
        {"Hazard_Dynamite", 25, true, ""},  // through its blast
        {"Hazard_FireBreath", 15, false, ""},
    };
    for (const auto& c : cases) {
        loadStage({-6, 0});
        engine::Ref<engine::GameObject> h = &spawn(c.hazard, {0, 0});
        steps(1);
        // From x -6 at 6 units per second, 1.1 s covers up to 6.6 units, enough to reach the
        // hazard at the origin. Without gravity the character keeps its height on the way.
        hero().getComponent<engine::Body>()->setVelocity({6, 0});
        seconds(1.1, engine::Time::kFixedStep);
        hero().getComponent<engine::Body>()->setVelocity({0, 0});
        // The character now stands still while delayed effects finish; the dynamite hurts through
        // a blast and not by its own touch. The breath has still cost 15 only once by the end.
        seconds(0.5, engine::Time::kFixedStep);
        EXPECT_EQ(health(), 100 - c.damage) << c.hazard;
        EXPECT_EQ(gone(h), c.usedUp) << c.hazard;
        if (*c.popup) {
            EXPECT_EQ(popupTexts(), std::vector<std::string>{c.popup}) << c.hazard;
        }
    }
    // The blast is gone once its flash is over.
    EXPECT_EQ(count("Effect_Blast"), 0);
}

TEST_F(Hazards, TheChestGrantsByItsRoll) {
    // Rolls 1 to 6 have their own rewards. Rolls 7 and 15 both give the same OMZ +5 as roll 4.
    struct Case {
        int roll;
        int* amount;
        int added;
        const char* text;
    } cases[] = {
        {1, &game::UniqueStar::UniqueStarAmount, 1, "Uquie Star +1"},
        {2, &game::LegendryBook::LegendryBookAmount, 1, "Uquie Book +1"},
        {3, &game::RaraBook::RaraBookAmount, 1, "Rare Book"},
        {4, &game::OmzAmount::OMZAmount, 5, "OMZ +5"},
        {5, &game::Actichment::ActichmentAmount, 2, "Actichment +2"},
        {6, &game::ScoreCoins::CoinsAmount, 5, "Coins +5"},
        {7, &game::OmzAmount::OMZAmount, 5, "OMZ +5"},
        {15, &game::OmzAmount::OMZAmount, 5, "OMZ +5"},
    };
    for (const auto& c : cases) {
        loadStage({0, 0});
        // A snapshot of the registers taken before the chest exists. Once the expected counter is
        // set back, a second dump must equal it, which exposes a reward that also touched another
        // counter.
        const nlohmann::ordered_json before = game::dumpRegisters();
        const int start = *c.amount;
        // Must come before the chest makes its draw, or the roll would be random.
        engine::Random::queue(c.roll);
        engine::Ref<engine::GameObject> chest = &spawn("Hazard_Chest", {0.5f, 0});
        steps(2);
        EXPECT_TRUE(gone(chest)) << c.roll;
        EXPECT_EQ(*c.amount, start + c.added) << c.roll;
        EXPECT_EQ(popupTexts(), std::vector<std::string>{c.text}) << c.roll;
        // Nothing else changed.
        *c.amount = start;
        EXPECT_EQ(game::dumpRegisters(), before) << c.roll;
    }
}

TEST_F(Hazards, TimedRemoversCountFromTheFirstFrameOrStep) {
    loadStage({0, -15});
    // The blast and the other effects carry `destroy`; the boss shot `destroyScript`.
    struct Case {
        const char* name;
        double life;
    } cases[] = {{"Effect_Explosion", 1.0}, {"Effect_EnemyDeath", 0.9}, {"Bullet_Boss", 6.0}};
    // The three run one after another in the same world, so each life is measured from its own
    // first step and not from the time of loading.
    for (const auto& c : cases) {
        engine::Ref<engine::GameObject> o = &spawn(c.name, {40, 10});
        steps(1);
        const double first = world->time().time;
        while (!gone(o) && world->time().time < first + 8) steps(1);
        EXPECT_NEAR(world->time().time - first, c.life, 0.021) << c.name;
    }
}

}  // namespace
