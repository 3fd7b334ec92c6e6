// The stage countdown, the experience bar, and the order in which a stage's start
// steps run.
#include <string>

#include <gtest/gtest.h>

#include "engine/gfx/particle_effect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "game/combat/HealthBarShrink.h"
#include "game/stages/LevelUp.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "support/game_fixture.h"
#include "support/hud_scene.h"

namespace {

using game::LevelUp;
using game::PlayerState;
using game::Timer;

// A stage: hub, health bar, timer, experience bar, and things for the hub to clear.
// `timer` holds the Timer's fields; the components are listed Timer first and
// LevelUp last, so that only the start orders can put them right.
std::string stage(const std::string& timer = R"("timeBar": 45)") {
    // The timer text is pasted into the Timer's JSON object after a trailing comma, so it must
    // hold at least one member and no braces of its own. The hub's timeBar of 90 differs from the
    // default 45, which lets a test tell whose length was used.
    return R"({"objects": [
        {"name": "Clock", "components": [
            {"type": "TextLabel"},
            {"type": "Timer", "slider": "@TimeSlider", "portal": "@Portal", "gameOver": "@GameOver", )" +
           timer + R"(}]},
        {"name": "Hub", "components": [{"type": "PlayerState", "timeBar": 90, "gameOver": "@GameOver",
                                        "RespawnEnemy": ["@Walker"]}]},
        )" +
           testsupport::healthBar() + R"(,
        {"name": "TimeSlider", "components": [{"type": "Slider", "maxValue": 1000}]},
        {"name": "Portal", "shown": false},
        {"name": "GameOver", "shown": false},
        {"name": "Walker"},
        {"name": "Saw", "tag": "danger"}, {"name": "Bat", "tag": "bite_danger"},
        {"name": "Knight", "tag": "sowrd_danger"}, {"name": "Pet", "tag": "pets"},
        {"name": "Level", "components": [
            {"type": "LevelUp", "levelUpBar": "@Level/Bar", "currentLevel": "@Level/Label",
             "levelUpEffect": "@Level/Ring"}],
         "children": [{"name": "Bar", "components": [{"type": "Slider", "value": 0, "maxValue": 1}]},
                      {"name": "Label", "components": [{"type": "TextLabel", "text": "-"}]},
                      {"name": "Ring", "components": [{"type": "ParticleEffect"}]}]}]})";
}

class Stage : public testsupport::GameFixture {
protected:
    // A second call in the same test starts a new world, but the static values of LevelUp, Timer
    // and the like are not part of a world. A test that wants a fresh process calls
    // game::resetClassValues() between two loads.
    void load(const std::string& scene = stage()) {
        makeGameWorld();
        loadInline(scene);
    }
    std::string clockText() { return object("Clock").getComponent<engine::TextLabel>()->text; }
    engine::Slider& levelBar() { return *object("Level/Bar").getComponent<engine::Slider>(); }
    std::string levelText() {
        return object("Level/Label").getComponent<engine::TextLabel>()->text;
    }
    // find() passes over hidden objects as well as removed ones, so this holds both for Walker,
    // which the hub hides through its list, and for the four that are found by tag.
    bool cleared() {
        for (const char* name : {"Walker", "Saw", "Bat", "Knight", "Pet"})
            if (world->find(name)) return false;
        return true;
    }
};

TEST_F(Stage, StartsLevelUpThenTheHubThenTheTimer) {
    // A save with level 6; the hub's own stage time is 90, the Timer's 45.
    load();
    // These differ from an unsaved start (level 0, requirement 50). The requirement follows the
    // steps used throughout these tests, 50 + 40 * level: 50 + 40 * 6 = 290.
    LevelUp::level = 6;
    LevelUp::experience = 33;
    LevelUp::experienceNeededToLevelUp = 290;
    PlayerState::ps->save();
    // With the registers back at their start values, whatever the second load shows must have come
    // from the file.
    game::resetClassValues();

    load();
    EXPECT_EQ(LevelUp::level, 6) << "the saved level replaces LevelUp's start";
    EXPECT_EQ(LevelUp::experience, 33);
    EXPECT_EQ(LevelUp::experienceNeededToLevelUp, 290);
    EXPECT_EQ(Timer::timeLeft, 45.0f) << "the Timer's own length";
    EXPECT_EQ(PlayerState::ps->timeBar, 45) << "written into the hub for its resets";
    // A value that is neither 45 nor 90 makes the reset visible. loadData() refills the time from
    // the hub's timeBar, so 45 here proves that the Timer had overwritten the hub's 90.
    Timer::timeLeft = 3;
    PlayerState::loadData();
    EXPECT_EQ(Timer::timeLeft, 45.0f);
}

TEST_F(Stage, TheClockShowsWholeSecondsWithHalvesToEven) {
    load();
    // The halves are exact in a float, so they are true ties: 58.5 goes down to 58 and 59.5 up to
    // 60. Rounding halves upwards would give 59 for 58.5 and 3 for 2.5.
    struct Case {
        float left;
        const char* shows;
    } cases[] = {{59.5f, "60"},  {58.5f, "58"}, {2.5f, "2"}, {3.5f, "4"},
                 {59.49f, "59"}, {0.4f, "0"},   {7.0f, "7"}};
    for (const auto& c : cases) {
        Timer::timeLeft = c.left;
        world->step(0);  // a frame of no length: the time stays as set
        EXPECT_EQ(clockText(), c.shows) << c.left;
        // The slider gets the rounded number too, not the raw time: 59.5 sets it to 60. Its
        // maximum of 1000 keeps these values from being clamped.
        EXPECT_EQ(object("TimeSlider").getComponent<engine::Slider>()->value(), std::stof(c.shows));
    }
}

TEST_F(Stage, TheCountdownStopsWithGameTime) {
    load();
    seconds(1);
    EXPECT_NEAR(Timer::timeLeft, 44.0f, 0.02f);
    // Frames still run at scale 0, but they carry no game time, so the second that follows must
    // leave both the value and the text at 44.
    world->time().timeScale = 0;
    seconds(1);
    EXPECT_NEAR(Timer::timeLeft, 44.0f, 0.02f);
    EXPECT_EQ(clockText(), "44");
}

TEST_F(Stage, WhenTheTimeIsUpTheStageIsClearedAndOnePanelOpens) {
    // With ApplyPets set, 3 pets found of 3 open the portal and 2 of 3 open the game over panel.
    // With it unset the count is ignored, so 0 of 3 still opens the portal.
    struct Case {
        const char* timer;
        int petsFound;
        bool portal, gameOver;
    } cases[] = {
        {R"("timeBar": 1, "ApplyPets": true, "pets": 3)", 3, true, false},
        {R"("timeBar": 1, "ApplyPets": true, "pets": 3)", 2, false, true},
        {R"("timeBar": 1, "ApplyPets": false, "pets": 3)", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.timer) + " found " + std::to_string(c.petsFound));
        load(stage(c.timer));
        // Loading the hub sets the pet count to 0, so it has to be filled in after the load.
        game::petsCollect::PetsAmount = c.petsFound;
        // The countdown lasts 1 s: at 0.9 s everything still stands, and at 1.1 s the time has run
        // out and is held at 0 instead of going to -0.1.
        seconds(0.9);
        EXPECT_FALSE(cleared());
        seconds(0.2);
        EXPECT_EQ(Timer::timeLeft, 0.0f);
        EXPECT_EQ(clockText(), "0");
        EXPECT_TRUE(cleared());
        EXPECT_EQ(static_cast<bool>(world->find("Portal")), c.portal);
        EXPECT_EQ(static_cast<bool>(world->find("GameOver")), c.gameOver);

        // It keeps the stage cleared until the scene is left.
        world->createObject("LateSaw").tag = "danger";
        frames(1);
        EXPECT_FALSE(world->find("LateSaw"));
    }
}

TEST_F(Stage, TheExperienceBarFollowsOnlyFromAThirdOfASecond) {
    load();
    EXPECT_EQ(LevelUp::level, 0);
    EXPECT_EQ(LevelUp::experienceNeededToLevelUp, 50);
    LevelUp::experience = 20;
    // 0.25 s is short of a third of a second, so label and slider keep the scene's own values;
    // another 0.1 s makes 0.35 s, and both follow the experience.
    seconds(0.25);
    EXPECT_EQ(levelText(), "-");
    EXPECT_EQ(levelBar().value(), 0.0f);
    seconds(0.1);
    EXPECT_EQ(levelText(), "X0");
    EXPECT_EQ(levelBar().maxValue(), 50.0f);
    EXPECT_EQ(levelBar().value(), 20.0f);
}

TEST_F(Stage, ALevelUpLosesTheSurplusAndHealsFully) {
    load();
    // Passes the first third of a second, in which the bar does not act yet, so the level-up
    // happens within the 0.1 s below.
    seconds(0.4);
    auto& health = *object("healthbar").getComponent<game::HealthBarShrink>();
    health.decressDmg(60);
    // 130 experience covers the 90 needed at level 1 and leaves 40, which is dropped. It also
    // equals the next requirement, 50 + 40 * 2 = 130, so if the experience were not cleared, a
    // later frame would raise the level again.
    LevelUp::level = 1;
    LevelUp::experienceNeededToLevelUp = 90;
    LevelUp::experience = 130;
    seconds(0.1);
    EXPECT_EQ(LevelUp::level, 2) << "one level, not two";
    EXPECT_EQ(LevelUp::experience, 0);
    EXPECT_EQ(LevelUp::experienceNeededToLevelUp, 130);
    EXPECT_EQ(levelBar().maxValue(), 130.0f);
    EXPECT_EQ(levelBar().value(), 0.0f);
    EXPECT_EQ(levelText(), "X2");
    EXPECT_EQ(health.healthSystem->healthAmount, 100.0f);
    EXPECT_EQ(object("Level/Ring").getComponent<engine::ParticleEffect>()->playCount(), 1);
}

TEST_F(Stage, FromLevelTwentyTheLabelReadsMaxAndLevelsStillRise) {
    load();
    seconds(0.4);
    // Exactly 810 of 810 counts as reached. The next requirement is 850, which is what the second
    // step below supplies.
    LevelUp::level = 19;
    LevelUp::experienceNeededToLevelUp = 810;
    LevelUp::experience = 810;
    seconds(0.1);
    EXPECT_EQ(LevelUp::level, 20);
    EXPECT_EQ(levelText(), "MAX");
    EXPECT_EQ(levelBar().value(), levelBar().maxValue());
    LevelUp::experience = 850;
    seconds(0.1);
    EXPECT_EQ(LevelUp::level, 21);
    EXPECT_EQ(levelText(), "MAX");
    seconds(1);
    EXPECT_EQ(LevelUp::level, 21) << "a full-looking bar is not experience";
}

// The bar shows full from level 20 on; before it follows experience that must not
// count as reaching the requirement, or a saved level 20 would climb by itself.
TEST_F(Stage, ASavedLevelTwentyDoesNotRiseOnItsOwnAtTheStart) {
    load();
    LevelUp::level = 20;
    LevelUp::experienceNeededToLevelUp = 850;
    PlayerState::ps->save();
    game::resetClassValues();

    load();
    // Stops here if the save was not read; otherwise the checks below would be judging a level 0
    // start.
    ASSERT_EQ(LevelUp::level, 20);
    seconds(1);
    EXPECT_EQ(LevelUp::level, 20);
    EXPECT_EQ(LevelUp::experienceNeededToLevelUp, 850);
    EXPECT_EQ(levelText(), "MAX");
}

}  // namespace
