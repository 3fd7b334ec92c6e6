// The shipped undead boss and its two spawners, with attacks forced by queued rolls.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "bosses_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/bosses/UndeadSquarRespawm.h"
#include "game/bosses/undead_BossScript.h"
#include "game/enemies/fire_breath.h"

namespace {

using engine::Random;
using game::undead_BossScript;
using game::UndeadSquarRespawm;

// Keeps the character at x -30, far from the boss at 4, so that the attacks can run their full
// length without ending the stage.
class Undead : public testsupport::BossesFixture {
protected:
    void load() {
        loadStage({-30, 0}, R"(,
    {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -1.8],
     "components": [{"type": "BoxArea", "size": [60, 1]}]},
    {"template": "Boss_Undead", "position": [4, 0]})");
        ASSERT_TRUE(startErrors.empty()) << startErrors.front();
    }
    engine::AudioSource& voice() {
        return *named("Boss_Undead").getComponent<engine::AudioSource>();
    }
    // Counts by tag and not by name, so swords, rains and anything else with that tag are
    // included. The tests have to know what is alive at each moment.
    int sowrdDangers() {
        std::vector<engine::GameObject*> found;
        world->findAllWithTag("sowrd_danger", found);
        return static_cast<int>(found.size());
    }
    void run(double s) { seconds(s, engine::Time::kFixedStep); }
};

TEST_F(Undead, PausesAndTheVanishingAttackClearTheSwordDangersAndEachAttackCriesOnce) {
    load();
    // The attack is drawn before the cry, so the queue has to hold them in that order. Cry 4 is
    // the clip "death" and cry 5, further down, is "roar".
    Random::queue(2);               // the big attack
    Random::queue(4);               // its cry
    // The sword is a witness: it carries the tag that the boss clears, and its disappearance marks
    // the moment of the clean-up.
    spawn("Enemy_Sword", {25, 8});  // too far to reach the character
    run(2.9);
    EXPECT_EQ(sowrdDangers(), 1) << "the pause clears only as it ends";
    EXPECT_EQ(voice().playCount(), 0);
    run(0.14);
    EXPECT_EQ(sowrdDangers(), 0);
    EXPECT_TRUE(shown("BigAttack"));
    spawn("Enemy_Sword", {25, 8});  // too far to reach the character
    // The 2.9 and 0.14 seconds before have already led a little into the attack, so running its
    // full length ends just after it, early in the next pause.
    run(undead_BossScript::kBigAttack);
    EXPECT_FALSE(shown("BigAttack"));
    EXPECT_EQ(voice().playCount(), 1);
    EXPECT_EQ(voice().lastClip(), "death");
    EXPECT_EQ(sowrdDangers(), 1) << "kept through the big attack until the pause ends";

    Random::queue(1);  // the vanishing attack
    Random::queue(5);  // its cry
    run(3.1);
    // The count is one before and after this pause but stands for different objects: the pause's
    // end removed the sword, and the vanishing attack brought its own rain with the same tag.
    EXPECT_EQ(sowrdDangers(), 1) << "its aimed rain, the sword gone";
    EXPECT_EQ(named("Undead_AimedRain").transform.position().y,
              named("AttackPoint").transform.position().y);
    // The vanishing attack has begun but has not cried yet. Its cry is counted once the attack is
    // over.
    EXPECT_EQ(voice().playCount(), 1);
    // Its rain would wear the character down and end the stage: the clean-up must
    // not need it.
    world->remove(named("Undead_AimedRain"));
    // A fresh witness put down during the attack, so the zero at the end proves that the attack
    // itself cleans up and not the pause before it.
    spawn("Enemy_Sword", {25, 8});
    run(undead_BossScript::kVanish + 0.1);
    EXPECT_EQ(voice().playCount(), 2);
    EXPECT_EQ(voice().lastClip(), "roar");
    EXPECT_EQ(sowrdDangers(), 0);
}

// Every marker and explosion seen while `seconds` of the rain go by, as "name kind".
class Rain : public testsupport::BossesFixture {
protected:
    // Looks at the world after each physics step, so short-lived objects are caught too. The set
    // keeps one entry however many steps an object lives, and a fire_breath component tells a
    // blast from a mark of the same name: "explosion7 mark" and "explosion7 blast" are two
    // entries.
    std::set<std::string> watch(double s) {
        std::set<std::string> seen;
        for (int i = 0; i < static_cast<int>(s / engine::Time::kFixedStep); ++i) {
            steps(1);
            for (const auto& o : world->objects())
                if (!o->removed() && o->name.rfind("explosion", 0) == 0)
                    seen.insert(o->name +
                                (o->getComponent<game::fire_breath>() ? " blast" : " mark"));
        }
        return seen;
    }
};

TEST_F(Rain, TheRectangleRainsFiftyInsideItOneASecond) {
    loadStage({-30, 0}, R"(,
    {"name": "Rain", "components": [{"type": "UndeadSquarRespawm", "PointOfShow": "#Undead_Warning",
     "ExplosionRespawm": "#Undead_Explosion", "RandX1": -4, "RandX2": 6, "RandY1": 1, "RandY2": 3}]})");
    // Fifty strikes at one a second take about fifty seconds, and the two extra ones let the last
    // blast appear.
    const auto seen = watch(52);
    // Fifty marks and fifty blasts. An exact size also rules out a strike numbered 50 or above,
    // which the loop below would not notice.
    EXPECT_EQ(seen.size(), 100u);
    for (int i = 0; i < 50; ++i) {
        const std::string n = "explosion" + std::to_string(i);
        EXPECT_TRUE(seen.count(n + " mark") && seen.count(n + " blast")) << n;
    }
    // The component keeps the last place it chose, so this checks that one place against the
    // rectangle, borders included.
    auto& rain = *named("Rain").getComponent<UndeadSquarRespawm>();
    EXPECT_TRUE(rain.RandX >= -4 && rain.RandX <= 6 && rain.RandY >= 1 && rain.RandY <= 3);
}

TEST_F(Rain, TheAimedRainStrikesWhereTheCharacterStoodHalfASecondBefore) {
    loadStage({-3, 0}, R"(,
    {"name": "Rain", "components": [{"type": "UndeadSquarRespawm", "PointOfShow": "#Undead_Warning",
     "ExplosionRespawm": "#Undead_Explosion", "RespForPlayer": true}]})");
    // Each blast lands where the character was one round earlier. The first marker goes down at -3
    // while the stage loads, so blast 0 is expected at -3, blast 1 at 0 and blast 2 at 0.7,
    // although the character has moved on each time.
    float stood = -3;  // where the character was as the next marker went down
    for (int i = 0; i < UndeadSquarRespawm::kAimedCount; ++i) {
        const std::string n = "explosion" + std::to_string(i);
        const float away = static_cast<float>(i) * 0.7f;
        hero().transform.setPosition({away, 1, 0});  // it runs off as the marker shows
        engine::GameObject* blast = nullptr;
        // Leaves at the first step that shows the blast, because the next marker is laid in that
        // same step and the character must still be standing at `away` then. Forty steps are the
        // limit for a blast that does not come.
        for (int step = 0; step < 40 && !blast; ++step) {
            steps(1);
            for (const auto& o : world->objects())
                if (!o->removed() && o->name == n && o->getComponent<game::fire_breath>())
                    blast = o.get();
        }
        ASSERT_TRUE(blast) << n;
        EXPECT_FLOAT_EQ(blast->transform.position().x, stood) << n;
        stood = away;  // the next marker went down with this blast
    }
    // Numbers start at 0, so the last strike is 19, and a mark numbered 20 would be one too many.
    EXPECT_EQ(watch(2).count("explosion20 mark"), 0u) << "twenty and no more";
}

TEST_F(Rain, TheBossSpawnFiresOnceFromEachOfItsPoints) {
    loadStage({-30, 0}, R"(,
    {"name": "P1", "position": [1, 5]}, {"name": "P2", "position": [3, 5]},
    {"name": "Both", "components": [{"type": "undeadBossSpawn", "Shot": "#Undead_Warning",
     "pointRespawn": ["@P1", "@P2"]}]},
    {"name": "None", "components": [{"type": "undeadBossSpawn", "Shot": "#Undead_Explosion",
     "pointRespawn": []}]})");
    // The shots exist as soon as the stage is loaded, in the order of the point list. The second
    // spawner has an empty list and must fire nothing.
    const auto shots = all("Undead_Warning");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]->transform.position().x, 1);
    EXPECT_EQ(shots[1]->transform.position().x, 3);
    EXPECT_EQ(count("Undead_Explosion"), 0);
    // Further steps would bring more shots if the spawner repeated.
    steps(20);
    EXPECT_EQ(count("Undead_Warning"), 2) << "once only";
}

}  // namespace
