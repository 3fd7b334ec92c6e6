// The first boss's scatter and its own hit points, and the two arena spawners.
#include <string>

#include <gtest/gtest.h>

#include "bosses_fixture.h"
#include "engine/core/random.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "game/bosses/RandomEnemySpam4Boss.h"
#include "game/bosses/boss1Script.h"

namespace {

using engine::Random;

// Shares one stage between the scatter test and the hit-point test. Attacks are picked by queued
// random values, so a test has to fill the queue before the pause runs out, because that is where
// the boss draws its roll.
class FirstBoss : public testsupport::BossesFixture {
protected:
    // The character stands far off at x -40, and the solid Pellet is parked at (30, 30), away from
    // the boss at (2, 1), so nothing touches the boss until a test moves the pellet. Other carries
    // the danger tag only to be a victim of the clean-up.
    void load() {
        loadStage({-40, 0}, R"(,
    {"name": "Boss1", "tag": "bite_danger", "layer": "Enemy", "position": [2, 1], "components": [
        {"type": "BoxArea", "size": [2, 2]},
        {"type": "boss1Script", "enemy": "#Enemy_Orb", "trapShot": "#Hazard_Saw", "Shot": "#Enemy_Bat"}]},
    {"name": "Pellet", "tag": "Shot", "position": [30, 30], "components": [
        {"type": "Body", "gravityScale": 0}, {"type": "CircleArea", "radius": 0.2}]},
    {"name": "Other", "tag": "danger", "position": [-20, 5]})");
        // A fatal assertion in a helper leaves just the helper, so the calling test would still
        // run on after a failed load. Printing the first start error shows the cause before any
        // later failures.
        ASSERT_TRUE(startErrors.empty()) << startErrors.front();
    }
};

// Reloads for each attack, since attacks 1 and 3 both name their spawns shot0 to shot4 and
// leftovers from one would satisfy the checks of the other.
TEST_F(FirstBoss, EachAttackScattersFiveOnTheDiagonalAndPausesClearTheDangers) {
    const struct {
        int attack;
        const char* prefix;
        const char* kind;
    } attacks[] = {
        {1, "shot", "Enemy_Orb"}, {2, "trapShot", "Hazard_Saw"}, {3, "shot", "Enemy_Bat"}};
    for (const auto& a : attacks) {
        load();
        const std::string what = "attack " + std::to_string(a.attack);
        // The test has not advanced time itself yet, so the clearing has to happen within what
        // load() runs, at the start of the first pause and not at its end.
        EXPECT_EQ(count("Other"), 0)
            << what << ": the first pause clears other components' dangers";
        const float offsets[] = {-5, 5, 0, 2.5f, -1};
        // The order of the queue is the order of drawing: first the attack number, then one offset
        // for each of the five spawns. Swapping them would make an offset choose the attack.
        Random::queue(a.attack);
        for (float o : offsets) Random::queue(o);
        // Runs just past the end of the first pause, so the five have appeared but have had little
        // time to move away from their offsets.
        seconds(3.05, engine::Time::kFixedStep);
        for (int i = 0; i < 5; ++i) {
            engine::GameObject& o = named(a.prefix + std::to_string(i));
            // Give or take the few steps the enemies have moved since.
            EXPECT_NEAR(o.transform.position().x - 2, offsets[i], 0.15) << what;
            // The same offset is expected on both axes, which is what puts the spawns on a
            // diagonal through the boss at (2, 1). An offset of 2.5 gives (4.5, 3.5), and -5 gives
            // (-3, -4).
            EXPECT_NEAR(o.transform.position().y - 1, offsets[i], 0.15) << what;
        }
        // A spawn still bearing its template's name would mean that one was left unnumbered or
        // that more than the five were made.
        EXPECT_EQ(count(a.kind), 0) << what << ": all renamed";
    }
}

TEST_F(FirstBoss, FiftySolidShotsRemoveIt) {
    load();
    engine::GameObject& pellet = named("Pellet");
    // A hit counts when contact begins, so every round needs two steps: one with the pellet on the
    // boss, and one with it parked far away to end the contact. Leaving it in place would give one
    // long touch instead of fifty.
    for (int hit = 1; hit <= 50; ++hit) {
        pellet.transform.setPosition({2, 1, 0});
        steps(1);
        pellet.transform.setPosition({30, 30, 0});
        steps(1);
        // Hits 1 to 49 must leave the boss standing. The assertion stops at the first early death
        // and prints the number of the hit that caused it.
        if (hit < 50) {
            ASSERT_EQ(count("Boss1"), 1) << hit;
        }
    }
    EXPECT_EQ(count("Boss1"), 0);
}

// Pool members stand in by kind: pickups for the first pool, enemies for the second.
constexpr const char* kFirst[] = {"Pickup_Coin", "Pickup_Omz", "Pickup_Key", "Pickup_Pet"};
// The order matters here as in the first pool: entry i fills field enemR(i+1), so a roll of 1
// means Enemy_Sword and a roll of 5 means Enemy_Gunner. The first pool has four entries, which is
// why a roll of 5 there drops nothing.
constexpr const char* kSecond[] = {"Enemy_Sword", "Enemy_Bat", "Enemy_Orb", "Enemy_Undead",
                                   "Enemy_Gunner"};

class ArenaSpawners : public testsupport::BossesFixture {
protected:
    // Builds the same stage for either spawner type. The pools are shared, while the names of the
    // span fields and the set of pictures depend on the type.
    void load(const char* type) {
        std::string pools;
        // Turns the pool into scene fields, so i = 0 adds "enemy1": "#Pickup_Coin". The leading
        // comma lets the text follow straight after the span.
        for (int i = 0; i < 4; ++i)
            pools += ", \"enemy" + std::to_string(i + 1) + "\": \"#" + kFirst[i] + "\"";
        for (int i = 0; i < 5; ++i)
            pools += ", \"enemR" + std::to_string(i + 1) + "\": \"#" + kSecond[i] + "\"";
        // Both spans run from -4 to 4 and differ just in their field names. The picture fields go
        // to the emoji spawner alone.
        const bool emoji = std::string(type) == "RandomEnemySpam4Boss";
        const std::string span =
            emoji ? R"("X1": -4, "X2": 4)" : R"("Startpoint": -4, "endpoint": 4)";
        const std::string pictures =
            emoji
                ? R"(, "boss": "@Face", "Emoij_Enemy2": "@E2", "box3": "@B3", "boss_sprite": "angry",
                    "boss_Died": "dead", "Emoij_Enemy_sprite": "mad", "Emoij_box_sprite": "cracked")"
                : "";
        // The bar's range reaches down to -100 so that a case can set -50, and it starts full at
        // 20000, well above the mark at 7000. Face, E2 and B3 exist for both types, so the sprite
        // checks need no special case.
        loadStage({-60, 0}, std::string(R"(,
    {"name": "Bar", "components": [{"type": "Slider", "minValue": -100, "maxValue": 20000, "value": 20000}]},
    {"name": "Face", "components": [{"type": "SpriteRenderer", "sprite": "emoji"}]},
    {"name": "E2", "components": [{"type": "SpriteRenderer", "sprite": "emoji"}]},
    {"name": "B3", "components": [{"type": "SpriteRenderer", "sprite": "chest"}]},
    {"name": "Spawner", "position": [0, 6], "components": [{"type": ")") +
                                type + R"(", "Boss_Hp": "@Bar", )" + span + pools + pictures +
                                "}]}");
        ASSERT_TRUE(startErrors.empty()) << startErrors.front();
    }
    void setBar(float v) { named("Bar").getComponent<engine::Slider>()->setValue(v); }
    std::string sprite(const char* name) {
        return named(name).getComponent<engine::SpriteRenderer>()->sprite;
    }
    // The one template dropped by the next drop, "" for none.
    std::string dropWith(int roll) {
        // A drop draws its place first and its kind second. The 1.5 lies inside the span from -4
        // to 4, and the roll then picks the pool entry.
        Random::queue(1.5);
        Random::queue(roll);
        int before[9];
        // Counts are taken beforehand because the stage may already hold objects of these kinds.
        // What matters is which count grows.
        for (int i = 0; i < 9; ++i) before[i] = count(i < 4 ? kFirst[i] : kSecond[i - 4]);
        // Makes the drop due at once, so a single frame is enough and no second drop can slip in.
        named("Spawner").getComponent<game::ArenaSpawner>()->nextSpawm = 0;
        frames(1);
        std::string dropped;
        for (int i = 0; i < 9; ++i) {
            const char* kind = i < 4 ? kFirst[i] : kSecond[i - 4];
            // Names are joined, so if two kinds dropped together the result would be a double name
            // that matches no expected value.
            if (count(kind) > before[i]) dropped += kind;
        }
        return dropped;
    }
};

TEST_F(ArenaSpawners, WhatEachDropsByTheBarAndTheRoll) {
    // The rows sit on both sides of the borders. At 7000 and above the first pool is used, at 6999
    // the second. Boss2spawmEnmey goes on dropping enemies at 0 and below, while the emoji spawner
    // stops under 1: at 0.5 its face stays as it was, and at 0 it shows the dead one.
    struct Case {
        const char* type;
        float bar;
        int roll;
        std::string dropped;
        std::string face;  // the emoji boss's picture after the drop
    } cases[] = {
        {"Boss2spawmEnmey", 7000, 1, "Pickup_Coin", ""},
        {"Boss2spawmEnmey", 7000, 4, "Pickup_Pet", ""},
        {"Boss2spawmEnmey", 9000, 5, "", ""},
        {"Boss2spawmEnmey", 6999, 1, "Enemy_Sword", ""},
        {"Boss2spawmEnmey", 0.5f, 5, "Enemy_Gunner", ""},
        {"Boss2spawmEnmey", 0, 3, "Enemy_Orb", ""},
        {"Boss2spawmEnmey", -50, 2, "Enemy_Bat", ""},
        {"RandomEnemySpam4Boss", 7000, 2, "Pickup_Omz", "emoji"},
        {"RandomEnemySpam4Boss", 7000, 5, "", "emoji"},
        {"RandomEnemySpam4Boss", 6999, 5, "Enemy_Gunner", "angry"},
        {"RandomEnemySpam4Boss", 1, 4, "Enemy_Undead", "angry"},
        {"RandomEnemySpam4Boss", 0.5f, 1, "", "emoji"},
        {"RandomEnemySpam4Boss", 0, 1, "", "dead"},
    };
    for (const auto& c : cases) {
        load(c.type);
        const std::string what = std::string(c.type) + " at " + std::to_string(c.bar) +
                                 " rolling " + std::to_string(c.roll);
        setBar(c.bar);
        // The drop has to come before the picture checks, since the frame that it runs is also the
        // one that changes the faces.
        EXPECT_EQ(dropWith(c.roll), c.dropped) << what;
        // An empty face in the table means that the spawner has no pictures, so the Face object
        // must still show the sprite it was loaded with.
        EXPECT_EQ(sprite("Face"), c.face.empty() ? "emoji" : c.face) << what;
        if (c.face == "angry") {
            EXPECT_EQ(sprite("E2"), "mad") << what;
            EXPECT_EQ(sprite("B3"), "cracked") << what;
        }
    }
}

TEST_F(ArenaSpawners, TheEmojiSpawnerSpeedsUpFromTheSecondDropBelowItsMark) {
    load("RandomEnemySpam4Boss");
    auto& spawner = *named("Spawner").getComponent<game::RandomEnemySpam4Boss>();
    // The first frame makes the first drop, and the next one is then due 1.2 seconds after the
    // world's present time.
    frames(1);
    const double first = world->time().time;
    EXPECT_NEAR(spawner.nextSpawm - first, 1.2, 1e-4);
    setBar(5000);
    // Each later wait of 1.25 seconds covers exactly one drop: it is longer than either interval,
    // 1.2 or 0.8, but shorter than two of the fast ones.
    const float firstDue = spawner.nextSpawm;
    seconds(1.25);  // the drop that finds the bar low still waits the old rate
    const float second = spawner.nextSpawm;
    EXPECT_NEAR(second - firstDue, 1.2, 0.02);
    // The rate has changed already although the wait just measured was the old one, so the due
    // time is set before the bar is looked at. The faster rate first shows in the following
    // interval.
    EXPECT_EQ(spawner.spawmRate, game::RandomEnemySpam4Boss::kSecondPhaseRate);
    seconds(1.25);
    EXPECT_NEAR(spawner.nextSpawm - second, 0.8, 0.02);
    // Puts the bar back above the mark. The next drop, due within this wait, would restore the
    // slow rate if the switch depended on the present value.
    setBar(9000);
    seconds(1.25);
    EXPECT_EQ(spawner.spawmRate, game::RandomEnemySpam4Boss::kSecondPhaseRate) << "for good";
}

}  // namespace
