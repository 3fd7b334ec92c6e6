// Enemies hurt by shots and hurting the player, their drops, and the hit counter.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/gfx/animator.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/services/services.h"
#include "engine/ui/text_label.h"
#include "game/combat/DamagePopup.h"
#include "game/combat/EnemyDamaged.h"
#include "game/combat/HealthBarShrink.h"
#include "game/combat/HitCounter.h"
#include "game/stages/LevelUp.h"
#include "game/ui/SoundCue.h"
#include "support/game_fixture.h"
#include "support/hud_scene.h"

namespace {

using engine::Random;
using engine::Vec3;
using game::EnemyDamaged;
using game::HitCounter;

// Two enemies far apart, the health bar, the hit counter and the hub for popups.
const std::string kArena = R"({"objects": [
    {"name": "Hub", "components": [{"type": "PlayerState", "pfDamagePopup": "#Popup"}]},
    )" + testsupport::healthBar(R"(, "healthAmount": 100)") +
                           R"(,
    {"name": "Counter", "components": [{"type": "TextLabel"}, {"type": "Animator"}, {"type": "HitCounter"}]},
    {"name": "Enemy", "tag": "danger", "position": [3, 0], "components": [
        {"type": "BoxArea", "size": [1, 1]},
        {"type": "EnemyDamaged", "Health": %d, "Dmg": 10, "levelup": 7, "Effect": "#Puff",
         "Coin": "#Coin", "Omz": "#Omz"}]},
    {"name": "Enemy2", "tag": "bite_danger", "position": [-3, 0], "components": [
        {"type": "BoxArea", "size": [1, 1]},
        {"type": "EnemyDamaged", "Health": 100000, "Dmg": 10}]}]})";

// Uses small templates written here instead of the shipped ones, so the numbers depend on the
// scene above alone. The two tests with real shots switch to the shipped world.
class EnemyDamage : public testsupport::GameFixture {
protected:
    // The templates have to be written before a scene that refers to them is loaded, hence in the
    // constructor.
    EnemyDamage() {
        writeTemplate(
            "Popup",
            R"({"name": "Popup", "components": [{"type": "DamagePopup"}, {"type": "TextLabel", "world": true}]})");
        writeTemplate("Puff", R"({"name": "Puff"})");
        writeTemplate(
            "Coin",
            R"({"name": "Coin", "components": [{"type": "SpriteRenderer", "color": "FFD700"}]})");
        writeTemplate(
            "Omz",
            R"({"name": "Omz", "components": [{"type": "SpriteRenderer", "color": "00DBFF"}]})");
        // What touches the enemy: a shot, and the character as a trigger or a solid body.
        auto toucher = [this](const char* name, const char* tag, bool trigger) {
            // The trigger flag decides which path in the enemy is taken: an overlap for a trigger
            // and a physical contact for a solid body. Gravity is off so that the toucher stays
            // where it is spawned.
            writeTemplate(name, std::string(R"({"name": ")") + name + R"(", "tag": ")" + tag +
                                    R"(", "components": [{"type": "Body", "gravityScale": 0},
                                    {"type": "CircleArea", "radius": 0.2, "isTrigger": )" +
                                    (trigger ? "true" : "false") + "}]}");
        };
        toucher("Bullet", "Shot", true);
        toucher("HeroArea", "Player", true);
        toucher("HeroBody", "Player", false);
    }

    // The default health is high enough that no hit, or series of hits, in these tests kills the
    // enemy, so a test about dying passes its own value.
    void load(int health = 100000) {
        // Cards, experience and the hit count are static and outlive a world. Without the reset a
        // case would inherit the values of the one before.
        game::resetClassValues();
        char buf[2048];
        // The scene text serves as the format string, with one %d for the health. Any other
        // percent sign in it would be taken as a conversion, and text beyond the buffer's 2048
        // bytes would be cut off and no longer parse.
        std::snprintf(buf, sizeof buf, kArena.c_str(), health);
        loadGameScene(buf);
        frames(1);
        engine::Log::clear();  // the hub's word about the missing save file
    }
    // Gives a reference, so it must be called again after the enemy may have died and not be kept
    // across a hit.
    EnemyDamaged& enemy(const char* name = "Enemy") {
        return *object(name).getComponent<EnemyDamaged>();
    }
    float health() {
        return object("healthbar")
            .getComponent<game::HealthBarShrink>()
            ->healthSystem->healthAmount;
    }

    // Touches each named object with a fresh `what` in one physics step, then takes it away.
    void touch(const char* what, std::vector<const char*> targets = {"Enemy"}) {
        // All the touchers are made before the step, so several targets are hit in the same frame.
        // The hit counter test depends on that.
        std::vector<engine::GameObject*> made;
        for (const char* t : targets)
            made.push_back(world->spawn(what, object(t).transform.position()));
        // One frame of exactly one physics step, so each toucher makes one contact.
        frames(1, engine::Time::kFixedStep);
        for (auto* m : made) world->remove(*m);
        // A frame of no length lets the world deal with the removals while the clock, and so the
        // popups' drift, stands still.
        frames(1, 0);
    }
    std::vector<game::DamagePopup*> popups() { return shownComponents<game::DamagePopup>(); }
};

TEST_F(EnemyDamage, AHitRollsItsBaseAddsTheCardsAndMaybeDoublesOrMore) {
    // Each row gives the cards, the two rolls and what must come out. Dmgs is the base plus its
    // card share, and its whole part is what counts from there on. A critical hit happens when
    // critRoll is below critRate and multiplies by 2 + critDmg. For base 133 with a card of 0.25,
    // Dmgs is 166.25, made whole 166, times 2.5 gives 415. With a rate of 50, a roll of 49 is
    // critical and a roll of 50 is not.
    struct Case {
        float dmgCard, critDmg;
        int critRate;
        int base, critRoll;
        float dmgs;
        int dealt;
        bool critical;
    } cases[] = {
        {0, 0, 0, 100, 0, 100, 100, false},  // a rate of 0 never crits, even on a roll of 0
        {0, 0, 0, 199, 50, 199, 199, false},
        {0.5f, 0, 0, 100, 0, 150, 150, false},
        {0.5f, 0, 0, 199, 0, 298.5f, 298, false},  // made whole before anything else
        {0, 0, 100, 150, 99, 150, 300, true},      // a rate of 100 always crits
        {0, 1.0f, 100, 150, 99, 150, 450, true},
        {0.25f, 0.5f, 50, 133, 49, 166.25f, 415, true},
        {0.25f, 0.5f, 50, 133, 50, 166.25f, 166, false},
    };
    for (const auto& c : cases) {
        makeGameWorld();
        load();
        // The cards are set after load(), because load() resets them.
        EnemyDamaged::DmgCard = c.dmgCard;
        EnemyDamaged::critDmg = c.critDmg;
        EnemyDamaged::CritRate = c.critRate;
        const std::string what =
            std::to_string(c.base) + " with rate " + std::to_string(c.critRate);
        // A hit draws its base first and its critical roll second.
        Random::queue(c.base);
        Random::queue(c.critRoll);
        touch("Bullet");
        EnemyDamaged& e = enemy();
        EXPECT_EQ(e.Health, 100000 - c.dealt) << what;
        EXPECT_FLOAT_EQ(e.Dmgs, c.dmgs) << what;
        EXPECT_EQ(e.damageAmount, static_cast<float>(c.dealt)) << what;
        EXPECT_EQ(e.isCritical, c.critical) << what;
        auto shown = popups();
        // One hit shows one popup, with the whole number that was dealt and a larger font when it
        // was critical.
        ASSERT_EQ(shown.size(), 1u) << what;
        EXPECT_EQ(shown[0]->textMesh->text, std::to_string(c.dealt)) << what;
        EXPECT_EQ(shown[0]->textMesh->fontSize, c.critical ? 12 : 8) << what;
        EXPECT_NEAR(shown[0]->transform().position().x, 3, 0.1)
            << what << ": it has drifted a frame";
        // Both rolls must have been drawn, also at rates 0 and 100, where the result does not
        // depend on the second. Other tests count on every hit using two rolls.
        EXPECT_EQ(Random::queued(), 0u) << what;
    }
}

TEST_F(EnemyDamage, CriticalRatesOfNoneAndAllHoldOnEveryRoll) {
    for (int rate : {0, 100}) {
        makeGameWorld();
        load();
        EnemyDamaged::CritRate = rate;
        // Nothing is queued here, so the rolls are real ones, and 25 hits give a wrong border a
        // fair chance to show. Even 25 hits of 398 take less than 10000 from the enemy's 100000.
        for (int i = 0; i < 25; ++i) {
            touch("Bullet");
            EXPECT_EQ(enemy().isCritical, rate == 100) << "rate " << rate << ", hit " << i;
            // A base lies between 100 and 199, and with no critDmg card a critical hit doubles it,
            // which gives 200 to 398.
            EXPECT_GE(enemy().damageAmount, rate == 100 ? 200 : 100);
            EXPECT_LE(enemy().damageAmount, rate == 100 ? 398 : 199);
        }
    }
}

TEST_F(EnemyDamage, TheCharacterDodgesAsOftenAsTheDodgeCardSays) {
    // Rates 0 and 100 make the outcome certain without queued rolls. Both kinds of touch are tried
    // because overlaps and contacts reach the enemy by separate calls.
    struct Case {
        const char* hero;  // a trigger overlap or a physical contact
        int dodge;
    } cases[] = {{"HeroArea", 0}, {"HeroArea", 100}, {"HeroBody", 0}, {"HeroBody", 100}};
    for (const auto& c : cases) {
        makeGameWorld();
        load();
        EnemyDamaged::Dodge = c.dodge;
        const std::string what = std::string(c.hero) + " dodge " + std::to_string(c.dodge);
        // Five touches of 10 damage bring the bar from 100 to 50, or leave it at 100 with five
        // popups when all are dodged.
        for (int i = 0; i < 5; ++i) touch(c.hero);
        const bool dodged = c.dodge == 100;
        EXPECT_EQ(enemy().isDodge, dodged) << what;
        EXPECT_EQ(health(), dodged ? 100 : 50) << what;
        auto shown = popups();
        // A touch that hurts the character shows no popup, so the number of popups is the number
        // of dodges.
        ASSERT_EQ(shown.size(), dodged ? 5u : 0u) << what;
        for (auto* p : shown) {
            EXPECT_EQ(p->textMesh->text, "Dodge");
            EXPECT_EQ(p->textMesh->color, (engine::Color{0, 1, 249 / 255.0f, 1}));
        }
        EXPECT_EQ(enemy().Health, 100000) << what << ": the character does not hurt the enemy";
    }
}

TEST_F(EnemyDamage, AnEnemyOf150SurvivesAHitBelow150AndDiesOnTheNext) {
    // The rows sit around the border: a base of 149 leaves 1 point and the enemy lives, while 150
    // leaves exactly 0, which is death.
    struct Case {
        int firstBase;
        bool survives;
    } cases[] = {{100, true}, {149, true}, {150, false}};
    for (const auto& c : cases) {
        makeGameWorld();
        load(150);
        // Base, critical roll, then the number of drops. The 99 is not below the rate of 0, so the
        // hit is a plain one.
        Random::queue(c.firstBase);
        Random::queue(99);
        Random::queue(0);  // no drops, should it die
        touch("Bullet");
        // The presence of the enemy is asserted fatally since the lines below take a reference to
        // it.
        ASSERT_EQ(world->find("Enemy") != nullptr, c.survives) << c.firstBase;
        if (c.survives) {
            EXPECT_EQ(game::LevelUp::experience, 0);
            EXPECT_EQ(enemy().Health, 150 - c.firstBase);
            // A surviving enemy has not drawn the third value. Left in the queue, that 0 would
            // become the base of the second hit.
            Random::clearQueue();
            // At most 50 points are left after the first hit and the smallest base is 100, so any
            // real roll kills.
            touch("Bullet");  // whatever its roll
            EXPECT_EQ(world->find("Enemy"), nullptr) << c.firstBase;
        }
        // Experience arrives with the death and not with the hits: 0 while the enemy lives, and
        // its levelup value of 7 afterwards, the same after one hit or two.
        EXPECT_EQ(game::LevelUp::experience, 7) << c.firstBase;
        ASSERT_NE(world->find("Puff"), nullptr) << c.firstBase;
        EXPECT_EQ(object("Puff").transform.position(), (Vec3{3, 0, 0}));
    }
}

TEST_F(EnemyDamage, ADeathScattersItsDropsNamedByTheirPlaceInTheRoll) {
    struct Drop {
        const char* name;
        float x;
    };
    struct Case {
        // The first value is the number of drops, followed by a pair for each: the sideways offset
        // from the enemy at x 3, then the kind, 1 for a coin and 2 for an Omz. In the second row
        // 1.5 and 1 give Coin0 at 4.5, -2 and 2 give OMZ1 at 1, and 0.25 and 1 give Coin2 at 3.25.
        // The number is the place in the roll, shared by both kinds, so there is no Coin1.
        std::vector<double> rolls;  // coinRange, then randx and kind for each drop
        std::vector<Drop> drops;
    } cases[] = {
        {{0}, {}},
        {{3, 1.5, 1, -2, 2, 0.25, 1}, {{"Coin0", 4.5f}, {"OMZ1", 1}, {"Coin2", 3.25f}}},
        {{5, 2, 2, 2, 2, 2, 2, 2, 2, -0.5, 1},
         {{"OMZ0", 5}, {"OMZ1", 5}, {"OMZ2", 5}, {"OMZ3", 5}, {"Coin4", 2.5f}}},
    };
    for (const auto& c : cases) {
        makeGameWorld();
        load(100);
        // A base of 150 against 100 health kills at once, so the queued rolls after the critical
        // one go to the drops.
        Random::queue(150);
        Random::queue(99);
        for (double r : c.rolls) Random::queue(r);
        touch("Bullet");
        EXPECT_EQ(world->find("Enemy"), nullptr);
        // An empty queue shows that the drops drew exactly two values each and nothing more.
        EXPECT_EQ(Random::queued(), 0u);
        // Counting everything with either name catches drops beyond the expected list, which the
        // loop below looks up by name and would miss.
        int spawned = 0;
        for (const auto& o : world->objects())
            if (o->name.starts_with("Coin") || o->name.starts_with("OMZ")) ++spawned;
        EXPECT_EQ(spawned, static_cast<int>(c.drops.size()));
        for (const Drop& d : c.drops) {
            ASSERT_NE(world->find(d.name), nullptr) << d.name;
            engine::GameObject& o = object(d.name);
            EXPECT_EQ(o.transform.position(), (Vec3{d.x, 0, 0})) << d.name;
            // The Omz template is the blue one.
            const bool omz = std::string(d.name).starts_with("OMZ");
            // The name alone does not prove which template was used. The coin's colour has no blue
            // and the Omz's has full blue.
            EXPECT_EQ(o.getComponent<engine::SpriteRenderer>()->color.b, omz ? 1.0f : 0.0f)
                << d.name;
        }
        EXPECT_EQ(game::LevelUp::experience, 7);
        EXPECT_NE(world->find("Puff"), nullptr);
    }
}

TEST_F(EnemyDamage, TheHitCounterCountsFramesWithHitsNotHits) {
    load();
    auto& label = *object("Counter").getComponent<engine::TextLabel>();
    auto& anim = *object("Counter").getComponent<engine::Animator>();
    EXPECT_FALSE(label.enabled()) << "hidden until the first hit";

    // Both enemies are hurt, as the two popups show, but the counter goes up by one because the
    // hits fall in the same frame.
    touch("Bullet", {"Enemy", "Enemy2"});  // two enemies hit in one frame
    EXPECT_EQ(popups().size(), 2u);
    EXPECT_EQ(HitCounter::hitCount, 1);
    EXPECT_EQ(label.text, "X1");
    EXPECT_TRUE(label.enabled());
    // The animation is triggered once per counted frame as well, and not once per enemy.
    EXPECT_EQ(anim.triggerCount("Scale"), 1);

    // The counter must not take an earlier hit for a new one in the frames that follow.
    frames(5);
    EXPECT_EQ(HitCounter::hitCount, 1) << "frames without hits count nothing";
    touch("Bullet", {"Enemy2"});
    EXPECT_EQ(HitCounter::hitCount, 2);
    EXPECT_EQ(label.text, "X2");
    EXPECT_EQ(anim.triggerCount("Scale"), 2);

    // After the reset the label has to start again at X1. An X3 would mean that the count was also
    // kept elsewhere.
    object("Counter").getComponent<HitCounter>()->hit0();
    EXPECT_EQ(HitCounter::hitCount, 0);
    touch("Bullet", {"Enemy2"});
    EXPECT_EQ(label.text, "X1");
}

// Whichever side of the touch is told first, the shot bursts and the enemy is hurt, also
// when the hit kills it. The game's own shot, flying into enemies of either shape.
TEST_F(EnemyDamage, AShotAndTheEnemyItMeetsBothAct) {
    // Four rounds: either shape, with an enemy that survives and one that dies of the hit. The
    // order in which the two sides learn of the touch may differ between them, and the outcome
    // must not.
    for (const char* shape : {"BoxArea", "CircleArea"}) {
        for (int hp : {100000, 100}) {
            const std::string what = std::string(shape) + " " + std::to_string(hp);
            // Switches to the shipped templates, since the shot has to fly and burst by its own
            // components.
            makeShippedWorld();
            loadInline(std::string(R"({"objects": [
                {"name": "Hub", "components": [{"type": "PlayerState", "pfDamagePopup": "#Popup_Damage"}]},
                {"name": "Enemy", "tag": "danger", "layer": "Enemy", "position": [3, 0], "components": [
                    {"type": ")") +
                       shape + R"("},
                    {"type": "EnemyDamaged", "Health": )" +
                       std::to_string(hp) + R"(, "Effect": "#Effect_EnemyDeath"}]}]})");
            world->spawn("Shot_Base", {0, 0, 0});
            // In a round where the enemy survives, the 0 for the drops is not drawn. Clearing
            // keeps it from becoming the base of the next round's hit.
            Random::clearQueue();
            Random::queue(150);
            Random::queue(99);
            Random::queue(0);
            // Long enough for the shot to fly from x 0 to the enemy at 3 and for the burst to
            // appear.
            seconds(0.5);
            EXPECT_EQ(world->find("Shot_Base"), nullptr) << what;
            EXPECT_NE(world->find("ShotBurst_Base"), nullptr) << what;
            // The hit deals 150, so the enemy with 100000 is left with 99850 and the one with 100
            // is gone, leaving its death effect behind.
            if (hp > 150) {
                EXPECT_EQ(enemy().Health, hp - 150) << what;
            } else {
                EXPECT_EQ(world->find("Enemy"), nullptr) << what;
                EXPECT_NE(world->find("Effect_EnemyDeath"), nullptr) << what;
            }
        }
    }
}

// Two of the game's shots reach an enemy in the same physics step. Each bursts there,
// also the second when the first has killed the enemy; the enemy takes the hits it
// lives for and dies once.
TEST_F(EnemyDamage, TwoShotsArrivingTogetherBothBurstAndTheEnemyDiesOnce) {
    // With 100 health the first hit of 150 kills, so one hit counts. With 100000 both count.
    struct Case {
        int health;
        int hits;  // the enemy's hits: the second does not reach a dead enemy
    } cases[] = {{100, 1}, {100000, 2}};
    for (const Case& c : cases) {
        const std::string what = "health " + std::to_string(c.health);
        makeShippedWorld();
        loadInline(R"({"objects": [
            {"name": "Hub", "components": [{"type": "PlayerState", "pfDamagePopup": "#Popup_Damage"}]},
            {"name": "Enemy", "tag": "danger", "layer": "Enemy", "position": [3, 0], "components": [
                {"type": "BoxArea"},
                {"type": "EnemyDamaged", "Health": )" +
                   std::to_string(c.health) + R"(, "levelup": 7, "Effect": "#Effect_EnemyDeath",
                 "Coin": "#Pickup_Coin"}]}]})");
        // Same x, and 0.2 above and below the enemy's centre, so both shots reach its flat side in
        // the same step.
        world->spawn("Shot_Base", {0, 0.2f, 0});
        world->spawn("Shot_Base", {0, -0.2f, 0});
        // The flag is static and may still be set from an earlier death. It is cleared here so
        // that it shows whether this enemy's death set it.
        game::enemySound::Isdo = false;
        // Each hit rolls 150 and no critical; the kill drops three coins.
        Random::clearQueue();
        // The deadly round lists one hit, then three drops of kind 1 at offsets 0.5, 0 and -0.5.
        // The other lists two hits. If a dead enemy took the second shot as well, it would draw
        // rolls that are not in the list.
        for (double roll : c.hits == 1 ? std::vector<double>{150, 99, 3, 0.5, 1, 0, 1, -0.5, 1}
                                       : std::vector<double>{150, 99, 150, 99})
            Random::queue(roll);
        auto shots = [this] { return count("Shot_Base"); };
        // Step by step until the first shot meets the enemy: the second is gone too.
        for (int step = 0; step < 50 && shots() == 2; ++step) frames(1, engine::Time::kFixedStep);
        // The loop ends as soon as fewer than two shots are left. A count of one would mean that
        // the second shot flew on through the enemy killed by the first.
        EXPECT_EQ(shots(), 0) << what;
        int bursts = 0, deaths = 0, coins = 0;
        for (const auto& o : world->objects()) {
            // Objects taken away in this step can still be in the list, so they are skipped and
            // not counted as alive.
            if (o->removed()) continue;
            // Each comparison is a bool and adds 0 or 1, which lets one pass count three kinds.
            bursts += o->name == "ShotBurst_Base";
            deaths += o->name == "Effect_EnemyDeath";
            coins += o->name.starts_with("Coin");
        }
        EXPECT_EQ(bursts, 2) << what;
        // There is one popup for each hit that the enemy took, so the second shot shows none when
        // it bursts on a dead enemy.
        EXPECT_EQ(popups().size(), static_cast<size_t>(c.hits)) << what;
        if (c.hits == 1) {
            EXPECT_EQ(world->find("Enemy"), nullptr) << what;
            EXPECT_EQ(deaths, 1) << what;
            EXPECT_EQ(coins, 3) << what;
            // 7 and not 14: the reward is paid once even though two shots arrived.
            EXPECT_EQ(game::LevelUp::experience, 7) << what;
            EXPECT_TRUE(game::enemySound::Isdo) << what;
        } else {
            // Two hits of 150 each have to be taken off, so neither is lost when they come in one
            // step.
            EXPECT_EQ(enemy().Health, c.health - 300) << what;
            EXPECT_FALSE(game::enemySound::Isdo) << what;
        }
        EXPECT_EQ(Random::queued(), 0u) << what;
    }
}

TEST_F(EnemyDamage, WithoutAHealthBarAContactSaysSoOnceAndHurtsNobody) {
    // Has no health bar on purpose, and no hub either, so the hub's message about the save file,
    // which load() has to clear, does not get into the log.
    loadGameScene(R"({"objects": [
        {"name": "Enemy", "tag": "danger", "components": [
            {"type": "BoxArea"}, {"type": "EnemyDamaged", "Health": 100, "Dmg": 10}]}]})");
    touch("HeroArea");
    touch("HeroArea");
    // Two touches but one message: the missing bar is reported the first time and not on every
    // contact. Its text has to name the object that is missing.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("healthbar"), std::string::npos) << errors()[0];
}

}  // namespace
