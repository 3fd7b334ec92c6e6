// The enemy and hazard arenas played headless from their committed demos: what was
// killed or used up, what fired, the registers and the character's health at the end.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/services/services.h"
#include "engine/ui/input_script.h"
#include "game/combat/HealthBarShrink.h"
#include "game/enemies/WaveSpawner.h"
#include "support/game_fixture.h"

namespace {

class Arena : public testsupport::GameFixture {
protected:
    void play(const char* scene, const char* demo) {
        makeShippedWorld();
        ASSERT_TRUE(world->loadSceneNow(scene)) << world->lastError();
        script = std::make_unique<engine::InputScript>(
            engine::InputScript::load(std::string(GAME_ASSETS_DIR) + "/demos/" + demo));
        world->setFrameStartHook([this](engine::World& w) { script->apply(w); });
    }
    // Runs until this many seconds since the start, noting what was spawned by name.
    void until(double t) {
        while (world->time().unscaledTime + kFrame / 2 < t) {
            world->step(kFrame);
            if (world->find("Canvas/healthbar")) lowestHealth = std::min(lowestHealth, health());
            for (const auto& o : world->objects()) {
                seen.insert(o->name);
                if (!o->activeSelf() && !o->removed()) hidden.insert(o->name);
            }
        }
    }
    float health() {
        return object("Canvas/healthbar")
            .getComponent<game::HealthBarShrink>()
            ->healthSystem->healthAmount;
    }
    bool shown(const char* name) { return world->find(name) != nullptr; }
    int live(const std::string& name) {
        int n = 0;
        for (const auto& o : world->objects()) n += o->name == name && !o->removed();
        return n;
    }
    int reg(const char* name) { return game::dumpRegisters().at(name).get<int>(); }
    int logged(const std::string& text) {
        int n = 0;
        for (const auto& l : engine::Log::lines()) n += l.text == text;
        return n;
    }

    std::unique_ptr<engine::InputScript> script;
    std::set<std::string> seen;    // every object name there has been
    std::set<std::string> hidden;  // objects hidden at some frame
    float lowestHealth = 1e9f;
};

TEST_F(Arena, TheEnemyArenaDemoFightsEveryKindOfEnemy) {
    play("EnemyArena", "enemy_arena.txt");
    until(24);
    // The four placed enemies were shot down; the turret on its ledge is out of the line
    // of fire. Each kill granted its experience: 20 + 25 + 30 + 10, and the waves' too.
    for (const char* gone : {"Walker", "Undead", "Gunner", "Orb"})
        EXPECT_FALSE(shown(gone)) << gone;
    EXPECT_TRUE(shown("Turret"));
    EXPECT_GE(reg("LevelUp.level"), 2);
    EXPECT_GE(reg("HitCounter.hitCount"), 20);
    // Every gun and emitter fired, and their shots burst.
    for (const char* fired : {"Bullet_Enemy", "Bullet_Turret", "Bomb_Boom", "Emoji_Drop",
                              "Effect_Muzzle", "Effect_Explosion", "Effect_EmojiPop"})
        EXPECT_TRUE(seen.count(fired)) << fired;
    // The spawner cycled its three waves and began again.
    for (const char* wave : {"Bats", "Walkers", "Undead"})
        EXPECT_GE(logged(std::string("Spawning Wave: ") + wave), 1) << wave;
    EXPECT_GE(logged("ALL WAVES COMPLETE! Looping..."), 1);
    // The dragon reached its way point, showed its mission and went.
    EXPECT_FALSE(shown("Dragon"));
    EXPECT_FALSE(shown("DragonGoal"));
    EXPECT_TRUE(shown("Mission"));
    // Hit, but standing: no game over.
    EXPECT_LT(lowestHealth, 100);
    EXPECT_GT(health(), 0);
    EXPECT_FALSE(shown("Canvas/GameOver"));
    // Effects and shots clear themselves away: of some 25 bursts and 8 deaths, only the
    // latest few are still there.
    EXPECT_LE(live("ShotBurst_Base"), 2);
    EXPECT_LE(live("Effect_EnemyDeath"), 1);
}

TEST_F(Arena, TheHazardArenaDemoRunsThroughEveryHazard) {
    play("HazardArena", "hazard_arena.txt");
    until(0.1);  // the hub has read the registers in
    const nlohmann::ordered_json before = game::dumpRegisters();
    until(2.2);
    EXPECT_FALSE(shown("Saw"));
    EXPECT_EQ(health(), 70);  // the saw
    EXPECT_TRUE(shown("HighSaw"));
    until(3.1);
    EXPECT_LT(health(), 70);  // the laser's beam, a few frames
    EXPECT_GT(health(), 55);
    until(4.5);
    EXPECT_FALSE(shown("Dynamite"));
    EXPECT_TRUE(seen.count("Effect_Blast"));
    until(6.5);  // waiting by the lamp post: the lamp caught up and the platform shows
    EXPECT_TRUE(shown("LightPlatform"));
    until(12);
    EXPECT_FALSE(shown("LightPlatform"));
    EXPECT_TRUE(hidden.count("Sweeper")) << "the lamp passed its switch";
    EXPECT_TRUE(shown("Sweeper"));
    for (const char* p : {"Timed1", "Timed2", "Timed3"}) EXPECT_TRUE(hidden.count(p)) << p;
    // The chest gave one of its prizes.
    EXPECT_FALSE(shown("Chest"));
    const nlohmann::ordered_json after = game::dumpRegisters();
    int changed = 0;
    for (const char* r : {"UniqueStar.UniqueStarAmount", "LegendryBook.LegendryBookAmount",
                          "RaraBook.RaraBookAmount", "Actichment.ActichmentAmount",
                          "ScoreCoins.CoinsAmount", "OmzAmount.OMZAmount"})
        changed += after[r] != before[r];
    EXPECT_EQ(changed, 1);
    // Saw 30, a few frames of beam, blast and breath on each of the character's two
    // solid areas: hurt badly but standing.
    EXPECT_GT(health(), 0);
    EXPECT_LT(health(), 40);
    EXPECT_FALSE(shown("Canvas/GameOver"));
    EXPECT_FALSE(shown("Effect_Blast")) << "the blast removes itself";
}

}  // namespace
