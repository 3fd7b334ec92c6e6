// The three mode exits, touched by a body that runs into them on real physics: the
// register only rises, the save is written at the touch, the selection scene follows
// 2.5 s later, and the colosseum and boss exits take the character away.
#include <string>

#include <gtest/gtest.h>

#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/SnacksStage.h"
#include "game/state/saveSystem.h"
#include "support/game_fixture.h"

namespace {

struct Mode {
    const char* exit;         // component type
    const char* numberField;  // its stage-number field
    const char* selection;    // the scene it returns to
    int& reg;
    int game::playerData::*saved;
    bool removesCharacter;
};

const Mode kModes[] = {
    {"GateFinish", "SnackFinsh", "Snacks", game::SnacksStage::SnackFinsh,
     &game::playerData::SnackLevelFinshed, false},
    {"Colosseum", "ColosseumFinsh", "Colosseum", game::ColosseumStage::ColosseumFinsh,
     &game::playerData::ColosseumLevelFinshed, true},
    {"BossTime", "BossTimeFinsh", "Bosses", game::BossStage::BossFinsh,
     &game::playerData::BossFinshed, true},
};

class StageExit : public testsupport::GameFixture {
protected:
    StageExit() {
        setProject(R"({"scenes": ["Snacks", "Colosseum", "Bosses"], "layers": ["Default"]})");
        for (const char* s : {"Snacks", "Colosseum", "Bosses"})
            writeScene(s, R"({"objects": [{"name": "SelectionScreen"}]})");
        writeTemplate("Poof", R"({"name": "Poof"})");
    }

    // A runner tagged `tag` starts left of the exit and runs into it in about 0.25 s.
    void load(const Mode& m, int number, const char* tag = "Player") {
        makeGameWorld();
        loadInline(
            std::string(R"({"objects": [
            {"name": "Hub", "components": [{"type": "PlayerState", "timeBar": 60}]},
            {"name": "Cool", "shown": false}, {"name": "Confetti", "shown": false},
            {"name": "Runner", "tag": ")") +
            tag + R"(", "position": [0, 0], "components": [
                {"type": "Body", "gravityScale": 0, "velocity": [4, 0]},
                {"type": "BoxArea", "size": [0.8, 1.5]}]},
            {"name": "Exit", "position": [2, 0], "components": [
                {"type": "BoxArea", "size": [1.2, 2], "isTrigger": true},
                {"type": ")" +
            m.exit + R"(", ")" + m.numberField + R"(": )" + std::to_string(number) +
            R"(, "Cool": "@Cool", "ConfettiExplosion": "@Confetti")" +
            (m.removesCharacter ? R"(, "Player": "@Runner", "Transform_Effect": "#Poof")" : "") +
            "}]}]}");
    }
    // Steps until the celebration shows (the touch); false if it never does.
    bool untilTouched(double limit = 2) {
        for (double t = 0; t < limit; t += kFrame) {
            if (world->find("Cool")) return true;
            world->step(kFrame);
        }
        return false;
    }
};

TEST_F(StageExit, TheRegisterOnlyRisesAndIsSavedBeforeTheSceneChanges) {
    struct Case {
        int before, number, after;
    } cases[] = {{5, 3, 5}, {5, 6, 6}, {5, 5, 5}, {0, 1, 1}};
    for (const Mode& m : kModes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.exit) + " numbered " + std::to_string(c.number) +
                         " with the register at " + std::to_string(c.before));
            game::resetClassValues();
            std::filesystem::remove(savePath());
            load(m, c.number);
            m.reg = c.before;
            ASSERT_TRUE(untilTouched());
            EXPECT_EQ(m.reg, c.after);
            EXPECT_TRUE(world->find("Confetti"));
            auto saved = game::saveSystem::LoadData();
            ASSERT_TRUE(saved) << "written at the touch, before the wait";
            EXPECT_EQ((*saved).*m.saved, c.after);

            seconds(2.4);
            EXPECT_EQ(world->sceneName(), "inline scene") << "the stage runs on";
            seconds(0.2);
            EXPECT_EQ(world->sceneName(), m.selection);
            EXPECT_TRUE(world->find("SelectionScreen"));
        }
}

TEST_F(StageExit, OnlyTheCharacterFinishesAStage) {
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.exit);
        game::resetClassValues();
        load(m, 4, "danger");
        seconds(3.5);
        EXPECT_GT(object("Runner").transform.position().x, 3) << "it ran right through";
        EXPECT_EQ(m.reg, 0);
        EXPECT_FALSE(world->find("Cool"));
        EXPECT_FALSE(std::filesystem::exists(savePath()));
        EXPECT_EQ(world->sceneName(), "inline scene");
    }
}

TEST_F(StageExit, ColosseumAndBossExitsTakeTheCharacterAwayATenthLater) {
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.exit);
        load(m, 1);
        ASSERT_TRUE(untilTouched());
        const float x = object("Runner").transform.position().x;
        EXPECT_EQ(static_cast<bool>(world->find("Poof")), m.removesCharacter);
        if (m.removesCharacter) {
            EXPECT_NEAR(object("Poof").transform.position().x, x, 0.1f) << "where it stood";
        }
        seconds(0.06);
        EXPECT_TRUE(world->find("Runner"));
        seconds(0.08);
        EXPECT_EQ(!world->find("Runner"), m.removesCharacter);
        seconds(2);
        EXPECT_EQ(!world->find("Runner"), m.removesCharacter) << "a snack gate keeps it";
    }
}

// A second touch while the first is finishing starts nothing more: no second save
// (the file removed after the first stays away), one scene change.
TEST_F(StageExit, ASecondTouchDuringTheWaitIsIgnored) {
    load(kModes[0], 1);
    ASSERT_TRUE(untilTouched());
    std::filesystem::remove(savePath());
    // The runner comes back through the exit, and touches it again.
    auto& runner = object("Runner");
    runner.transform.setPosition({0, 0, 0});
    seconds(1);
    EXPECT_GT(runner.transform.position().x, 3) << "it ran through the exit again";
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    seconds(1.6);
    EXPECT_EQ(world->sceneName(), "Snacks");
}

}  // namespace
