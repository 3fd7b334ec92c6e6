// A boss's hit points, the dialogue moments they open, contact damage, and its death.
#include <string>

#include <gtest/gtest.h>

#include "bosses_fixture.h"
#include "engine/core/random.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "game/bosses/BossDamgad.h"
#include "game/combat/EnemyDamaged.h"
#include "game/stages/LevelUp.h"

namespace {

using engine::Random;
using game::BossDamgad;

// Tests put a boss and an enemy on either side of the character, queue the random rolls so each
// result is known, then run fixed steps.
class BossHealth : public testsupport::BossesFixture {
protected:
    // A boss at (4, 0) with these hit points, and an ordinary enemy at (-4, 0).
    void load(int health, int modeHealth = 0) {
        // The layout is appended to the stage's object list, so it starts with a comma. snprintf
        // cuts the text at 1399 characters, which would break the JSON, so a longer layout needs a
        // larger buffer.
        char boss[1400];
        std::snprintf(boss, sizeof boss, R"(,
    {"name": "Boss", "tag": "danger", "layer": "Enemy", "position": [4, 0],
     "components": [{"type": "BoxArea", "size": [2, 2], "isTrigger": true},
                    {"type": "BossDamgad", "Health": %d, "Mode_Health": %d, "Dmg": 25,
                     "levelup": 500, "Coin": "#Pickup_Coin", "Actichment": "#Pickup_Actichment",
                     "Tereacure": "#Hazard_Chest", "Effect": "#Effect_Explosion", %s}]},
    {"name": "Enemy", "tag": "danger", "layer": "Enemy", "position": [-4, 0],
     "components": [{"type": "BoxArea", "size": [1, 1], "isTrigger": true},
                    {"type": "EnemyDamaged", "Health": 100000, "Dmg": 10}]})",
                      health, modeHealth, kBossWidgets);
        loadStage({0, 5}, std::string(kWidgets) + boss);
        // ASSERT_TRUE returns from load() alone, so the test that called it goes on after a
        // failure here.
        ASSERT_TRUE(startErrors.empty()) << startErrors.front();
    }
    BossDamgad& boss() { return *named("Boss").getComponent<BossDamgad>(); }
    // One shot of the base kind onto the boss, with this damage roll and no critical hit.
    void hit(int base) {
        // A shot draws its damage first and its critical roll second. A 99 is an ordinary hit
        // here, but becomes critical in the test that sets CritRate to 100.
        Random::queue(base);
        Random::queue(99);
        spawn("Shot_Base", {4, 0});
        steps(1);
    }
    // The character walks into `at` and back out.
    void touchWithHero(engine::Vec2 at) {
        hero().transform.setPosition({at.x, at.y, 0});
        steps(1);
        // At (0, 5) the character is clear of both boxes, the boss's reaching from 3 to 5 in x and
        // the enemy's from -4.5 to -3.5, so one touch does not run into the next.
        hero().transform.setPosition({0, 5, 0});
        steps(1);
    }
};

TEST_F(BossHealth, TheOpeningShowsAtOnceAndTheModeDialogueFromTheStepBelowItsMark) {
    // The boss starts 150 above the mark, so a hit of 150 lands exactly on it and a further 100
    // goes below.
    load(100150, 100000);
    steps(1);
    EXPECT_TRUE(shown("First"));
    EXPECT_FALSE(shown("Mode"));
    EXPECT_EQ(BossDamgad::hp, 100150);
    EXPECT_EQ(named("HpText").getComponent<engine::TextLabel>()->text, "100150");

    hit(150);  // 100000: not below the mark yet
    EXPECT_EQ(boss().Health, 100000);
    EXPECT_FALSE(shown("Mode"));

    // The shot lands in the step's physics, after the boss's fixed step: the register,
    // the number and the dialogue follow one step later.
    hit(100);
    EXPECT_EQ(boss().Health, 99900);
    EXPECT_EQ(BossDamgad::hp, 100000);
    EXPECT_FALSE(shown("Mode"));
    steps(1);
    EXPECT_EQ(BossDamgad::hp, 99900);
    // The bar ends at 100000, too short for the opening 100150, so it is compared only once the
    // hit points are within its range.
    EXPECT_EQ(named("HpBar").getComponent<engine::Slider>()->value(), 99900);
    EXPECT_TRUE(shown("Mode"));

    named("Mode").setActive(false);  // closed by its dialogue's end
    steps(1);
    EXPECT_TRUE(shown("Mode")) << "it cannot stay closed while the boss is low";
}

TEST_F(BossHealth, HitsTakeTheBossCardsNotTheEnemyCards) {
    load(100000);
    BossDamgad::DmgCard = 0.5f;
    BossDamgad::CritRate = 100;
    BossDamgad::critDmg = 1;
    game::EnemyDamaged::DmgCard = 3;  // would make 600 of a 150 roll
    Random::queue(150);
    Random::queue(99);
    spawn("Shot_Base", {4, 0});
    steps(1);
    // 150 × 1.5 = 225, critical: × (2 + 1).
    EXPECT_TRUE(boss().isCritical);
    EXPECT_EQ(boss().damageAmount, 675);
    EXPECT_EQ(boss().Health, 100000 - 675);
    EXPECT_EQ(popupTexts(), std::vector<std::string>{"675"});
}

TEST_F(BossHealth, TheBossDodgeCardGuardsOnlyAgainstTheBoss) {
    struct Case {
        int bossDodge, enemyDodge;
        float afterBoss, afterEnemy;
    } cases[] = {
        {100, 0, 100, 90},  // the boss never hurts; the enemy still does
        {0, 100, 75, 75},   // the enemy card does nothing against the boss
    };
    for (const auto& c : cases) {
        load(100000);
        // Both cards are static, so each case sets both and neither keeps a value from the case
        // before.
        BossDamgad::Dodge = c.bossDodge;
        game::EnemyDamaged::Dodge = c.enemyDodge;
        const std::string what = "boss dodge " + std::to_string(c.bossDodge);
        touchWithHero({4, 0});
        // The boss deals 25 and the enemy 10, and the loss from the first touch carries into the
        // second: 100 then 90, or 75 and still 75.
        EXPECT_EQ(health(), c.afterBoss) << what;
        touchWithHero({-4, 0});
        EXPECT_EQ(health(), c.afterEnemy) << what;
    }
}

TEST_F(BossHealth, ADeathShowersWithinItsBoundsGrantsExperienceAndOpensThePortal) {
    struct Case {
        int coins, actichments;
    } cases[] = {{BossDamgad::kMinCoins, BossDamgad::kMinActichments},
                 {BossDamgad::kMaxCoins, BossDamgad::kMaxActichments}};
    for (const auto& c : cases) {
        load(100);
        game::LevelUp::experience = 0;
        const std::string what = std::to_string(c.coins) + " coins";
        Random::queue(100);  // the hit
        Random::queue(99);
        // The rolls after the hit are queued in the order the death draws them: the number of
        // coins, one sideways offset per coin, the number of Actichment objects, one offset for
        // each. A roll out of place would be read as something else.
        Random::queue(c.coins);
        for (int i = 0; i < c.coins; ++i) Random::queue(i % 2 ? -3.0 : 3.0);
        Random::queue(c.actichments);
        for (int i = 0; i < c.actichments; ++i) Random::queue(i % 2 ? -6.0 : 2.0);
        spawn("Shot_Base", {4, 0});
        steps(1);
        // An empty queue shows that no expected roll was left undrawn.
        EXPECT_EQ(Random::queued(), 0u) << what;
        EXPECT_EQ(countNumbered("Coin"), c.coins) << what;
        EXPECT_EQ(countNumbered("Actichment"), c.actichments) << what;
        EXPECT_EQ(count("Hazard_Chest"), 1) << what;
        EXPECT_EQ(count("Effect_Explosion"), 1) << what;
        // The boss is at x 4. The second coin drew -3 and lands at 1; the first Actichment drew 2
        // and lands at 6.
        EXPECT_FLOAT_EQ(named("Coin1").transform.position().x, 1) << what;
        EXPECT_FLOAT_EQ(named("Actichment0").transform.position().x, 6) << what;
        // The 500 is the boss's levelup field. The static total is set to 0 for each case, or the
        // second would add to the first.
        EXPECT_EQ(game::LevelUp::experience, 500) << what;
        EXPECT_TRUE(shown("Death") && shown("Portal")) << what;
        EXPECT_FALSE(shown("Song") || shown("HpBar")) << what;
        EXPECT_EQ(named("HpText").getComponent<engine::TextLabel>()->text, "0") << what;
        steps(1);
        EXPECT_EQ(count("Boss"), 0) << what;
    }
}

TEST_F(BossHealth, TheEmojiBossExplodesOnceThreeSecondsAfterItsBarEmpties) {
    loadStage({0, 5}, R"(,
    {"name": "Bar", "components": [{"type": "Slider", "maxValue": 10, "value": 10}]},
    {"name": "Emoji", "position": [2, 1], "components": [
        {"type": "EmoijBossDestoy", "Boss_Hp": "@Bar", "Explosion": "#Effect_Explosion"}]})");
    // These ten steps with a full bar show that the wait starts when the bar empties: counted from
    // the load, the 148 steps below would already end at 3.16 s, past the explosion.
    steps(10);
    named("Bar").getComponent<engine::Slider>()->setValue(0);
    steps(148);  // 2.96 s
    EXPECT_EQ(count("Effect_Explosion"), 0);
    // Now 152 steps, or 3.04 s, have passed, so the explosion falls within two steps of the
    // three-second mark.
    steps(4);
    EXPECT_EQ(count("Effect_Explosion"), 1);
    EXPECT_FLOAT_EQ(named("Effect_Explosion").transform.position().x, 2);
    EXPECT_EQ(count("Emoji"), 0);
}

}  // namespace
