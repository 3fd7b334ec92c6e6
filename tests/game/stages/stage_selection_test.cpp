// The stage buttons of the selection screens, pressed as a finger does, and the lock
// overlays that open with the stages finished.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/control_router.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/SnacksStage.h"
#include "game/state/CounterDisplay.h"
#include "game/state/saveSystem.h"
#include "support/game_fixture.h"

namespace {

using game::BossStage;
using game::BossTicket;

// One stage button in the middle of the canvas, with its message panel (and text) and
// its loading screen (and bar) hidden; `fields` are the selection component's own.
std::string screen(const std::string& component, const std::string& fields,
                   const std::string& operation, const std::string& stage) {
    // The component name is used twice, as the type on the stage object and as the Button's target
    // component, so the two always agree. A non-empty fields argument must end with a comma,
    // because another field follows it directly; an empty one is fine.
    return R"({"objects": [
      {"name": "Hub", "components": [{"type": "PlayerState"}]},
      {"name": "Canvas", "children": [
        {"name": "Stage", "position": [640, 360], "components": [
          {"type": "Button", "size": [160, 160], "target": "@Canvas/Stage", "component": ")" +
           component + R"(", "operation": ")" + operation + R"(", "argument": ")" + stage +
           R"("},
          {"type": ")" +
           component + "\", " + fields + R"( "MsgrequiredLevelFinshed": "@Canvas/Message",
           "loadingScreen": "@Canvas/Loading", "slider": "@Canvas/Loading/Bar"}]},
        {"name": "Message", "shown": false, "position": [640, 600],
         "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]},
        {"name": "Loading", "shown": false, "position": [640, 100], "children": [
          {"name": "Bar", "components": [{"type": "Slider", "maxValue": 1}]}]}]}]})";
}

class Selection : public testsupport::GameFixture {
protected:
    Selection() {
        // Only these two scenes belong to the project, so any other stage name, such as Snack9,
        // counts as not built.
        setProject(R"({"scenes": ["Stage2", "Boss1"], "layers": ["Default"]})");
        for (const char* s : {"Stage2", "Boss1"})
            writeScene(s, R"({"objects": [{"name": "InTheStage"}]})");
    }
    // The router is bound to one world, so each load makes a new one after the new world exists.
    // One frame then runs before any tap.
    void load(const std::string& scene) {
        makeGameWorld();
        loadInline(scene);
        router = std::make_unique<engine::ControlRouter>(*world);
        frames(1);
    }
    // The point is the Stage button's position in screen(), so moving the button means changing
    // both.
    void tapTheStage() {
        router->fingerDown(0, {640, 360});
        router->fingerUp(0, {640, 360});
    }
    bool shown(const char* path) { return world->find(path) != nullptr; }
    // Valid only while the message panel is up: a null from find would be dereferenced here.
    std::string message() {
        return world->find("Canvas/Message/Text")->getComponent<engine::TextLabel>()->text;
    }

    // Being a member of the derived class, it is destroyed before the world held by the base
    // fixture that it refers to.
    std::unique_ptr<engine::ControlRouter> router;
};

TEST_F(Selection, SnackAndColosseumStagesOpenOnceTheStageBeforeIsFinished) {
    struct Mode {
        const char* component;
        const char* operation;
        int& reg;
    } modes[] = {{"SnacksStage", "Snacks", game::SnacksStage::SnackFinsh},
                 {"ColosseumStage", "Colosseum", game::ColosseumStage::ColosseumFinsh}};
    // A stage opens when finished is at least required: 1 against 2 stays locked, 2 against 2
    // opens, and 7 against 2 shows that a surplus does no harm.
    struct Case {
        int finished, required;
        bool opens;
    } cases[] = {{0, 0, true}, {0, 1, false}, {1, 2, false}, {2, 2, true}, {7, 2, true}};
    for (const Mode& m : modes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.component) + " finished " + std::to_string(c.finished) +
                         " required " + std::to_string(c.required));
            load(screen(m.component,
                        "\"requiredLevelFinshed\": " + std::to_string(c.required) + ",",
                        m.operation, "Stage2"));
            // Written after the load and its first frame, so the tap sees exactly this value
            // whatever the start-up did to the register.
            m.reg = c.finished;
            tapTheStage();
            EXPECT_EQ(shown("Canvas/Message"), !c.opens);
            EXPECT_EQ(shown("Canvas/Loading"), c.opens);
            // The background load brings the stage in on the fourth frame, so six leave some
            // slack. For a locked stage the same wait shows that no load was started quietly.
            frames(6);
            EXPECT_EQ(shown("InTheStage"), c.opens);
        }
}

TEST_F(Selection, ABossCostsItsTicketsOnlyWhenItOpens) {
    // The numbers follow from the 5 tickets required: holding 3 leaves 5 - 3 = 2 to find. The text
    // is compared exactly, double spaces included.
    const std::string tooFew = "You have  3  Ticket You need  2  more Ticket to Enter This Boss";
    const std::string order = "Finsh the previous Bosses to Enter this Boss ";
    // An empty says means the boss opens. Opening takes 5 tickets, so 5 becomes 0 and 9 becomes 4,
    // while a refusal leaves the count alone.
    struct Case {
        int tickets, finished;
        std::string says;
        int ticketsAfter;
    } cases[] = {
        {3, 1, tooFew, 3},
        {3, 0, tooFew, 3},  // too few tickets and the boss before unfinished: tickets win
        {6, 0, order, 6},
        {5, 1, "", 0},  // exactly enough
        {9, 4, "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, bosses finished " +
                     std::to_string(c.finished));
        // The registers and the save file outlive a world. Clearing both means that a save found
        // after the tap can only have been written by this case.
        game::resetClassValues();
        std::filesystem::remove(savePath());
        load(screen("BossStage", R"("requiredTicket": 5, "requiredLevelFinshed": 1,
                    "waringText": "@Canvas/Message/Text",)",
                    "Bosses", "Boss1"));
        BossTicket::BossTicketAmount = c.tickets;
        BossStage::BossFinsh = c.finished;
        tapTheStage();
        // No frame has run since the tap, so this and the save check below pin the spending and
        // the writing to the tap itself, ahead of the scene change.
        EXPECT_EQ(BossTicket::BossTicketAmount, c.ticketsAfter);
        const bool opens = c.says.empty();
        EXPECT_EQ(shown("Canvas/Message"), !opens);
        EXPECT_EQ(shown("Canvas/Loading"), opens);
        if (!opens) {
            EXPECT_EQ(message(), c.says);
        }
        auto saved = game::saveSystem::LoadData();
        EXPECT_EQ(static_cast<bool>(saved), opens) << "saved before the load, only when spent";
        if (saved) {
            EXPECT_EQ(saved->bossTicket, c.ticketsAfter);
        }
        frames(6);
        EXPECT_EQ(shown("InTheStage"), opens);
    }
}

// The screen here survives the load, so that the bar can be read after the frame on
// which the stage came in.
TEST_F(Selection, TheBarShowsTheProgressOverNineTenthsAndIsFullWhenTheStageComesIn) {
    std::string scene = screen("SnacksStage", "", "Snacks", "Stage2");
    // The 18 is the length of the text searched for, including the space after the comma. It must
    // change together with that text, or the replacement would damage the JSON.
    scene.replace(scene.find(R"("name": "Canvas", )"), 18,
                  R"("name": "Canvas", "surviveLoads": true, )");
    load(scene);
    tapTheStage();
    engine::Slider& bar = *world->find("Canvas/Loading/Bar")->getComponent<engine::Slider>();
    std::vector<float> seen;
    // The cap of 20 frames ends the loop if the stage never arrives, and the assertion after it
    // then reports the failure. The bar is read after every frame, including the one on which the
    // stage appears.
    while (!shown("InTheStage") && seen.size() < 20) {
        frames(1);
        seen.push_back(bar.value());
    }
    ASSERT_TRUE(shown("InTheStage"));
    // The engine's background load reports 0.3, 0.6, then 0.9 and comes in.
    const std::vector<float> expected{0, 1 / 3.0f, 2 / 3.0f, 1};
    // The bar shows the progress divided by 0.9: 0.3 gives 1/3, 0.6 gives 2/3 and 0.9 gives 1,
    // after a first frame at 0. The sizes must match before the loop below indexes expected.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << i;
}

TEST_F(Selection, AStageNotBuiltYetSaysSoAndChangesNothing) {
    // The boss row asks for 1 ticket while 2 are held, so the price could be paid. A count still
    // at 2 afterwards shows that an unbuilt stage is refused without charging.
    const struct {
        std::string component, fields, operation;
    } buttons[] = {
        {"SnacksStage", "", "Snacks"},
        {"BossStage", R"("requiredTicket": 1, "waringText": "@Canvas/Message/Text",)", "Bosses"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.operation);
        BossTicket::BossTicketAmount = 2;
        // Both rows expect the same log line, so without clearing, the second could pass on the
        // message left by the first.
        engine::Log::clear();
        load(screen(b.component, b.fields, b.operation, "Snack9"));
        tapTheStage();
        frames(6);
        EXPECT_FALSE(shown("Canvas/Loading"));
        EXPECT_FALSE(shown("Canvas/Message"));
        EXPECT_EQ(BossTicket::BossTicketAmount, 2);
        EXPECT_TRUE(engine::Log::contains("Canvas/Stage: stage \"Snack9\" is not built yet"));
    }
}

TEST_F(Selection, LocksOpenHalfASecondInForEveryStageWhoseStageBeforeIsFinished) {
    std::string locks, overlays;
    // Locks run from 2 to 18, since the first stage has none. Each piece starts with a comma
    // because it is appended after an existing field or object.
    for (int n = 2; n <= 18; ++n) {
        locks += ", \"LockStage" + std::to_string(n) + "\": \"@Lock" + std::to_string(n) + "\"";
        overlays += ", {\"name\": \"Lock" + std::to_string(n) + "\"}";
    }
    struct Mode {
        const char* component;
        int& reg;
    } modes[] = {{"SnackLock", game::SnacksStage::SnackFinsh},
                 {"Colosseum_Lock", game::ColosseumStage::ColosseumFinsh}};
    // Stage n unlocks once n - 1 stages are finished, so the first locked one is finished + 2: 5
    // gives 7 and 16 gives 18. From 17 upwards nothing stays locked, and 19 lies just past the
    // loop's end.
    struct Case {
        int finished, firstLocked;  // the lowest stage still locked (19: none)
    } cases[] = {{0, 2}, {5, 7}, {16, 18}, {17, 19}, {30, 19}};
    for (const Mode& m : modes)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.component) + " finished " + std::to_string(c.finished));
            m.reg = c.finished;
            load(std::string(R"({"objects": [{"name": "Locks", "components": [{"type": ")") +
                 m.component + "\"" + locks + "}]}" + overlays + "]}");
            // The load has already run one frame, so this wait stops just short of 0.5 s and the
            // next 0.1 s crosses it. Until then even the locks due to open must still be showing.
            seconds(0.45);
            for (int n = 2; n <= 18; ++n)
                EXPECT_TRUE(shown(("Lock" + std::to_string(n)).c_str())) << "before 0.5 s";
            seconds(0.1);
            for (int n = 2; n <= 18; ++n)
                EXPECT_EQ(shown(("Lock" + std::to_string(n)).c_str()), n >= c.firstLocked) << n;
        }
}

}  // namespace
