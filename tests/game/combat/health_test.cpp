// The player's health bar (level scaling, trailing bar, death), the character's
// contact effects and invulnerability window, and the health pickups.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/gfx/particle_effect.h"
#include "engine/physics/capsule_area.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/combat/HealthBarShrink.h"
#include "game/stages/LevelUp.h"
#include "game/state/PlayerState.h"
#include "support/game_fixture.h"
#include "support/hud_scene.h"

namespace {

using game::HealthBarShrink;

// A stage with a hub, the health bar with its three widgets, a game-over panel, the
// character and a few things for the hub to clear. `extra` adds objects.
std::string stage(const std::string& player, const std::string& extra = "",
                  const std::string& hubFields = "") {
    // The pieces are joined as raw text, so the caller supplies the commas: `hubFields` must end
    // with one because "gameOver" follows it, and `extra` must begin with one because it comes
    // right after `player`. A missing or doubled comma breaks the scene for every test that uses
    // it.
    return R"({"objects": [
        {"name": "Hub", "components": [{"type": "PlayerState", )" +
           hubFields + R"("gameOver": "@GameOver",
                                        "RespawnEnemy": ["@Walker"]}]},
        )" +
           testsupport::healthBar(R"(, "gameOver": "@GameOver",
                                              "Player": "@Player", "Death_Effect": "#Puff")") +
           R"(,
        {"name": "GameOver", "shown": false, "components": [{"type": "Panel"}]},
        {"name": "Walker", "position": [20, 0]},
        {"name": "Saw", "tag": "danger", "position": [30, 0]},
        )" +
           player + extra + "]}";
}

// Has no body and no areas, so nothing but the health bar acts on it. The death test expects its
// effect at this position.
const std::string kPlainPlayer = R"({"name": "Player", "tag": "Player", "position": [3, 4]})";

// Tests call load() before any of the accessors below, which all look things up in the current
// scene. Names with "@" point at objects of the scene, names with "#" at templates written
// beforehand.
class Health : public testsupport::GameFixture {
protected:
    // Puff stands in for each death effect, so counting objects of that name counts how often an
    // effect was spawned.
    Health() {
        writeTemplate("Puff", R"({"name": "Puff", "components": [{"type": "ParticleEffect"}]})");
    }

    // Makes a new world each time, so a loop over cases can call it repeatedly without objects of
    // the last case being counted again.
    void load(const std::string& scene) {
        makeGameWorld();
        loadInline(scene);
    }
    // Dereferences the lookup without a check, so the scene must hold a "healthbar" that carries
    // the component.
    HealthBarShrink& bar() { return *object("healthbar").getComponent<HealthBarShrink>(); }
    // Reads the label and not the stored health, so it shows the scaled and truncated number and
    // also whether the label was refreshed.
    std::string number() {
        return object("healthbar/healthAmount").getComponent<engine::TextLabel>()->text;
    }
    // `child` is "bar" for the current health or "damagedBar" for the one trailing behind it; a
    // full bar is 1.
    float fill(const char* child) {
        return world->find("healthbar")->child(child)->getComponent<engine::Image>()->fillAmount();
    }
};

// Each damage point removes one shown point, whatever the level; the shown number
// is truncated, so products that fall just below a whole number read one less.
TEST_F(Health, TheNumberFollowsTheLevel) {
    // The '-' step changes nothing and reads the number as it stands, which checks the starting
    // value of a level.
    struct Step {
        char op;  // 'd' decressDmg, 'h' heal, '-' nothing
        int amount;
        const char* shows;
    };
    // Levels 0 and 1 both count from 100 to 0 unscaled. Level 2 scales by 2 * 0.7: 30 damage takes
    // 30 / 1.4 = 21.43 of the 100 health, and the remaining 78.57 * 1.4 lands just under 110 and
    // reads 109. Level 3 starts at 209 for the same reason, 100 * 2.1 falling just short of 210.
    // The huge amounts check that health stops at both ends.
    struct Case {
        int level;
        std::vector<Step> steps;
    } cases[] = {
        {1, {{'-', 0, "100"}, {'d', 30, "70"}, {'h', 20, "90"}, {'h', 1000000000, "100"}}},
        {0, {{'d', 45, "55"}, {'d', 1000, "0"}, {'h', 20, "20"}}},
        {2, {{'-', 0, "140"}, {'d', 30, "109"}, {'h', 1000000000, "140"}}},
        {3, {{'-', 0, "209"}, {'d', 100000, "0"}}},
    };
    for (const auto& c : cases) {
        // The level is a static, so it is set before the scene is built and the bar has it from
        // its first frame.
        game::LevelUp::level = c.level;
        load(stage(kPlainPlayer));
        frames(1);
        for (const auto& s : c.steps) {
            if (s.op == 'd') bar().decressDmg(s.amount);
            if (s.op == 'h') bar().heal(s.amount);
            frames(1);
            // In the level 0 case a heal of 20 after health ran out still reads 20, so reaching
            // zero does not lock the number.
            EXPECT_EQ(number(), s.shows) << "level " << c.level << " after " << s.op << s.amount;
        }
    }
}

TEST_F(Health, LevelTwoHitIsScaledInSinglePrecisionAndLogsItsWholePart) {
    game::LevelUp::level = 2;
    load(stage(kPlainPlayer));
    frames(1);
    bar().decressDmg(30);
    // The comparison is exact, so the expected value is worked out in the same order and in
    // floats: 2 * 0.7f first, then the division. Using doubles, or dividing by 2 and 0.7 in turn,
    // could differ in the last bit.
    EXPECT_EQ(bar().healthSystem->healthAmount, 100.0f - 30.0f / (2 * 0.7f));
    // 30 / 1.4 is about 21.43, of which the log gets 21.
    EXPECT_TRUE(engine::Log::contains("21"));
}

TEST_F(Health, HealingRefreshesTheNumberAtOnce) {
    load(stage(kPlainPlayer));
    frames(1);
    bar().decressDmg(50);
    frames(1);
    bar().heal(20);
    // No frame runs between the heal and this read, so heal() has to write the label itself and
    // not leave it to the next update.
    EXPECT_EQ(number(), "70");
}

TEST_F(Health, TheTrailingBarHoldsThenShrinksOneBarPerSecond) {
    load(stage(kPlainPlayer));
    frames(1);
    bar().decressDmg(50);
    // The front bar has dropped by now although no frame has run since the hit.
    EXPECT_FLOAT_EQ(fill("bar"), 0.5f);
    seconds(0.55);
    EXPECT_FLOAT_EQ(fill("damagedBar"), 1.0f) << "holds for 0.6 s";
    seconds(0.3);  // 0.85 s after the hit: shrinking for about 0.25 s
    EXPECT_NEAR(fill("damagedBar"), 0.75f, 0.02f);
    // At 1.35 s after the hit there has been time to shrink by 0.75, yet only 0.5 separates the
    // bars. The tolerance allows the last frame to overshoot by one frame's worth of shrinking.
    seconds(0.5);
    EXPECT_NEAR(fill("damagedBar"), 0.5f, 1.0f / 60) << "stops at the bar";
    // Kept and compared exactly, since the bar may have settled slightly off 0.5 but must not move
    // after that.
    const float settled = fill("damagedBar");
    seconds(0.5);
    EXPECT_EQ(fill("damagedBar"), settled);

    // A heal brings both bars together at once.
    bar().decressDmg(20);
    // The hit takes health from 50 to 30 and the heal lifts it to 40. The trailing bar was near
    // 0.5, so it has to jump down to 0.4 without its usual hold.
    bar().heal(10);
    EXPECT_FLOAT_EQ(fill("bar"), 0.4f);
    EXPECT_FLOAT_EQ(fill("damagedBar"), 0.4f);
}

// A lethal hit at any level: one clearing of the stage, one effect where the
// character stands, the panel, and the character gone a tenth of a second later.
// Later hits change nothing, even with the panel hidden again.
TEST_F(Health, ALethalHitRunsTheDeathSequenceOnce) {
    // Damage shrinks as the level rises, so the hit is far larger than needed: at level 7 it is
    // divided by 4.9 and still takes about 204,000 of 100 health.
    for (int level : {1, 2, 7}) {
        SCOPED_TRACE(level);
        game::LevelUp::level = level;
        load(stage(kPlainPlayer));
        frames(1);
        bar().decressDmg(1000000);
        frames(1);
        EXPECT_EQ(bar().health, 0.0f);
        // Asserted, because the next line dereferences the result of find() and would crash
        // without an effect in the world.
        ASSERT_EQ(count("Puff"), 1);
        EXPECT_EQ(world->find("Puff")->transform.position(), (engine::Vec3{3, 4, 0}));
        EXPECT_TRUE(object("GameOver").activeSelf());
        // find() passes over hidden objects, so an empty result means either hidden or removed.
        // The panel is checked the same way at the end of this test.
        EXPECT_FALSE(world->find("Walker")) << "hidden by the hub";
        EXPECT_FALSE(world->find("Saw")) << "removed by tag";
        EXPECT_TRUE(world->find("Player"));
        // The character was still there one frame after the hit; this wait carries the clock past
        // the tenth of a second.
        seconds(0.12);
        EXPECT_FALSE(world->find("Player"));

        // The panel is hidden by hand so that a second run of the sequence would show itself, by
        // bringing the panel back or by adding another Puff.
        world->find("GameOver")->setActive(false);
        bar().decressDmg(1000000);
        seconds(0.5);
        EXPECT_EQ(count("Puff"), 1);
        EXPECT_FALSE(world->find("GameOver"));
    }
}

// The character with its contact effects. `areas` are its collision areas.
std::string character(const std::string& areas) {
    // `areas` sits between two other components and so needs no comma at either end. Without
    // gravity the body stays at the origin, where the things from thing() appear. Each effect is a
    // child of its own so that its plays can be counted separately.
    return R"({"name": "Player", "tag": "Player", "components": [
        {"type": "Body", "gravityScale": 0, "freezeRotation": true}, )" +
           areas + R"(,
        {"type": "health", "hit": "@Player/Hit", "sowrdAttack": "@Player/Sword",
         "biteAttack": "@Player/Bite", "coin": "@Player/Coin"}],
     "children": [{"name": "Hit", "components": [{"type": "ParticleEffect"}]},
                  {"name": "Sword", "components": [{"type": "ParticleEffect"}]},
                  {"name": "Bite", "components": [{"type": "ParticleEffect"}]},
                  {"name": "Coin", "components": [{"type": "ParticleEffect"}]}]})";
}
const std::string kCapsule = R"({"type": "CapsuleArea", "size": [0.8, 1.5]})";

// A hidden thing at the character, shown by the test.
std::string thing(const std::string& name, const std::string& tag, bool trigger) {
    // Starts with a comma because it is passed as `extra` to stage(), and two of these can be
    // joined. It has no position, which puts it at the character; being hidden, it touches nothing
    // until shown.
    return R"(, {"name": ")" + name + R"(", "tag": ")" + tag + R"(", "shown": false,
        "components": [{"type": "BoxArea", "size": [0.6, 0.6], "isTrigger": )" +
           (trigger ? "true" : "false") + "}]}";
}

// Contacts are made one at a time with touch(), then read back from the play counts and from
// whether the capsule is on.
class Contacts : public Health {
protected:
    engine::GameObject& hidden(const std::string& name) {
        // Walks the whole object list because find() does not return hidden objects, and skips
        // those already removed.
        for (const auto& o : world->objects())
            if (o->name == name && !o->removed()) return *o;
        // The function returns a reference and has no null to give back, so a wrong name ends the
        // test with a message.
        throw std::runtime_error("no object " + name);
    }
    // Shows the thing for a few physics steps, then removes it.
    void touch(const std::string& name) {
        // Takes four frames in all, about 0.067 s, which the timed tests have to allow for in
        // their waits.
        hidden(name).setActive(true);
        frames(3);
        world->remove(hidden(name));
        frames(1);
    }
    // The capsule is switched off for as long as the character is invulnerable, so false here
    // means the window is open.
    bool capsuleOn() { return object("Player").getComponent<engine::CapsuleArea>()->enabled(); }
    int played(const char* effect) {
        return object("Player").child(effect)->getComponent<engine::ParticleEffect>()->playCount();
    }
};

TEST_F(Contacts, EachTagPlaysItsEffectsAndOnlyBladesAndBitesStartAWindowOnOverlap) {
    // A blade plays both the hit and the sword effect, a bite only its own. Plain danger plays the
    // hit effect but opens no window when it merely overlaps.
    struct Case {
        const char* tag;
        int hit, sword, bite, coin;
        bool window;
    } cases[] = {
        {"sowrd_danger", 1, 1, 0, 0, true}, {"bite_danger", 0, 0, 1, 0, true},
        {"danger", 1, 0, 0, 0, false},      {"coin", 0, 0, 0, 1, false},
        {"Untagged", 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        load(stage(character(kCapsule), thing("Thing", c.tag, true)));
        frames(1);
        touch("Thing");
        EXPECT_EQ(played("Hit"), c.hit);
        EXPECT_EQ(played("Sword"), c.sword);
        EXPECT_EQ(played("Bite"), c.bite);
        EXPECT_EQ(played("Coin"), c.coin);
        EXPECT_EQ(capsuleOn(), !c.window);
        // Counted from the touch this is about 1.07 s, just past a window of 1 s. For the tags
        // without a window it shows that the capsule does not go off late either.
        seconds(1.0);
        EXPECT_TRUE(capsuleOn());
    }
}

TEST_F(Contacts, PhysicalContactWithDangerStartsTheWindowThatAnOverlapDoesNot) {
    load(stage(character(kCapsule),
               thing("Trap", "danger", true) + thing("Block", "danger", false)));
    frames(1);
    touch("Trap");
    EXPECT_EQ(played("Hit"), 1);
    EXPECT_TRUE(capsuleOn());

    touch("Block");
    // Play counts add up over the test, so 2 means one play for the trap and one for the block.
    EXPECT_EQ(played("Hit"), 2);
    EXPECT_FALSE(capsuleOn());
    // With the four frames of touch() this is about 0.87 s after the contact, and the next wait
    // brings it to about 1.12 s, one on each side of the 1 s window.
    seconds(0.8);
    EXPECT_FALSE(capsuleOn());
    seconds(0.25);
    EXPECT_TRUE(capsuleOn());
}

// The second bite, on another area of the character while the capsule is off, starts
// a window of its own; the first one still ends 1 s after the first bite.
TEST_F(Contacts, TwoBitesHalfASecondApartEndTheWindowOneSecondAfterTheFirst) {
    // The additional box stays on while the capsule is off; without it the second bite would have
    // nothing to touch.
    load(stage(character(kCapsule + R"(, {"type": "BoxArea", "size": [0.5, 0.5]})"),
               thing("Bite1", "bite_danger", true) + thing("Bite2", "bite_danger", true)));
    frames(1);
    touch("Bite1");  // 4 frames
    ASSERT_FALSE(capsuleOn());
    // Taken from the count and not assumed to be 1, since the first bite meets two areas of the
    // character.
    const int afterFirst = played("Bite");
    // Subtracts the four frames spent in touch(), so the second bite begins 0.5 s after the first.
    seconds(0.5 - 4.0 / 60);
    touch("Bite2");
    EXPECT_EQ(played("Bite"), afterFirst + 1) << "the second bite reached the character";
    seconds(0.9 - 0.5 - 4.0 / 60);
    EXPECT_FALSE(capsuleOn());
    seconds(0.2);
    EXPECT_TRUE(capsuleOn()) << "back 1 s after the first bite";
    // Now at about 1.45 s, shortly before the second window runs out at 1.5 s. The capsule is on
    // all the same, so that window does not hold it off.
    seconds(0.35);
    EXPECT_TRUE(capsuleOn());
}

// The character's collecting area, moved by the test onto a pickup.
const std::string kCollector =
    R"({"name": "Player", "tag": "Player", "position": [3, 4], "children": [
    {"name": "Collect", "tag": "Collect", "components": [
        {"type": "Body", "gravityScale": 0},
        {"type": "CircleArea", "radius": 0.5, "isTrigger": true}]}]})";

std::string pickup(const std::string& name, const std::string& component) {
    // Placed five units to the right of where the collector starts. Their radii add up to 0.8, so
    // nothing is collected until the test moves the character. The leading comma lets it serve as
    // `extra`.
    return R"(, {"name": ")" + name + R"(", "position": [8, 4], "components": [
        {"type": "CircleArea", "radius": 0.3, "isTrigger": true}, )" +
           component + "]}";
}

class HealthPickups : public Health {
protected:
    HealthPickups() {
        writeTemplate("Popup", R"({"name": "Popup", "components": [
            {"type": "DamagePopup"}, {"type": "TextLabel", "world": true}]})");
    }
    void loadWithPopups(const std::string& extra) {
        // The field ends with a comma because stage() puts it directly before "gameOver".
        load(stage(kCollector, extra, R"("pfDamagePopup": "#Popup", )"));
        frames(1);
    }
    void collectAt(engine::Vec3 where) {
        // Moves the parent, and the collecting area goes along as its child. The frames after it
        // let the overlap be noticed.
        object("Player").transform.setPosition(where);
        frames(3);
    }
};

TEST_F(HealthPickups, AHealPickupHealsTwentyWithARedPopupAndIsGone) {
    loadWithPopups(pickup("Cross", R"({"type": "Heal"})"));
    // Health has to be below full first, or the cap would hide the heal: 100 - 30 + 20 reads 90.
    bar().decressDmg(30);
    frames(1);
    collectAt({8, 4, 0});
    EXPECT_EQ(number(), "90");
    EXPECT_FALSE(world->find("Cross"));
    engine::GameObject* popup = world->find("Popup");
    ASSERT_TRUE(popup);
    auto* text = popup->getComponent<engine::TextLabel>();
    EXPECT_EQ(text->text, "+20");
    EXPECT_FLOAT_EQ(text->color.r, 1.0f);
    EXPECT_FLOAT_EQ(text->color.g, 0.0f);
    // Hexadecimal 43 is 67, so the blue part is 67 / 255, about 0.26.
    EXPECT_FLOAT_EQ(text->color.b, 0x43 / 255.0f);
    EXPECT_NEAR(popup->transform.position().x, 8.0f, 0.5f) << "at the pickup, drifting";
}

TEST_F(HealthPickups, ASkullKillsAtOnceWithItsEffectWhereItWas) {
    loadWithPopups(pickup("Skull", R"({"type": "deathSkull", "DeathEffect": "#Puff"})"));
    collectAt({8, 4, 0});
    EXPECT_FALSE(world->find("Skull"));
    EXPECT_EQ(bar().healthSystem->healthAmount, 0.0f);
    EXPECT_TRUE(bar().deathRan());
    EXPECT_TRUE(world->find("GameOver"));
    // One burst at the skull, one where the character died.
    std::vector<float> xs;
    for (const auto& o : world->objects())
        if (o->name == "Puff") xs.push_back(o->transform.position().x);
    // Comparing whole vectors checks the number of bursts as well as their places. The order in
    // which they were found does not matter, as both values are the same.
    EXPECT_EQ(xs, (std::vector<float>{8, 8})) << "the character stood on the skull";
}

TEST_F(HealthPickups, TheOneTouchCharacterEndsOnDangerAndLeavesThroughTheGate) {
    // `goneAfter` is the time in seconds until the character leaves: 0 means at once, and a
    // negative value means that the contact does nothing at all.
    struct Case {
        const char* tag;
        bool panel;
        float goneAfter;
    } cases[] = {{"danger", true, 0.0f}, {"Gate", false, 0.3f}, {"sowrd_danger", false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        load(
            stage(R"({"name": "Player", "tag": "Player", "position": [3, 4], "components": [
            {"type": "Body", "gravityScale": 0}, {"type": "CapsuleArea"},
            {"type": "Player_Health", "Death_Effect": "#Puff", "Transfom_Effect": "#Puff"}]})",
                  R"(, {"name": "Thing", "tag": ")" + std::string(c.tag) + R"(", "position": [8, 4],
                        "components": [{"type": "BoxArea", "isTrigger": true}]})"));
        frames(1);
        object("Player").transform.setPosition({8, 4, 0});
        frames(2);
        // Both effect fields name the same template, so danger and the gate each leave one Puff,
        // whichever field it came from.
        EXPECT_EQ(count("Puff"), c.goneAfter < 0 ? 0 : 1);
        EXPECT_EQ(static_cast<bool>(world->find("GameOver")), c.panel);
        if (c.goneAfter < 0) {
            seconds(1);
            EXPECT_TRUE(world->find("Player"));
            continue;
        }
        if (c.goneAfter > 0) {
            // Two frames have already passed, so this checks at about 0.23 s and the next wait
            // ends at about 0.38 s, either side of the 0.3 s.
            seconds(c.goneAfter - 0.1);
            EXPECT_TRUE(world->find("Player"));
            seconds(0.15);
        }
        EXPECT_FALSE(world->find("Player"));
    }
}

}  // namespace
