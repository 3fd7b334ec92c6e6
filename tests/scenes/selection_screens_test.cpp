// The shipped selection screens pressed as a finger does: locks that open with the
// saved record, the message for a locked stage and its OK, a stage that loads.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control_router.h"
#include "engine/ui/text_label.h"
#include "engine/ui/widget.h"
#include "game/stages/SnacksStage.h"
#include "game/state/PlayerState.h"
#include "support/game_fixture.h"

namespace {

// Loads a shipped selection scene into a fresh world, taps widgets by their canvas path through a
// control router, and checks which objects can then be found and which scene is current. Loading
// has to come first, because it creates both the world and the router that the taps go through.
class SelectionScreen : public testsupport::GameFixture {
protected:
    void load(const char* scene) {
        makeShippedWorld();
        ASSERT_TRUE(world->loadSceneNow(scene)) << world->lastError();
        router = std::make_unique<engine::ControlRouter>(*world);
        seconds(0.6);  // the locks have opened
    }
    void tap(const char* path) {
        engine::Rect r = object(path).getComponent<engine::Widget>()->canvasRect();
        // The centre in canvas units: a rect at x 10 with width 40 is pressed at x 30.
        const engine::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
        router->fingerDown(0, middle);
        router->fingerUp(0, middle);
        // Down and up are both sent before this frame, so its result can be checked as soon as the
        // tap returns.
        frames(1);
    }
    bool shown(const char* path) { return world->find(path) != nullptr; }

    std::unique_ptr<engine::ControlRouter> router;
};

TEST_F(SelectionScreen, TheSavedRecordOpensTheNextSnackStageAndOnlyThat) {
    load("Snacks");
    game::SnacksStage::SnackFinsh = 1;
    game::PlayerState::ps->save();
    // The record was changed after the first load, so the screen is loaded again to show locks
    // that match it: with 1 finished, stage 2 is open and stage 3 stays locked.
    load("Snacks");
    EXPECT_FALSE(shown("Canvas/Stage2/Lock"));
    EXPECT_TRUE(shown("Canvas/Stage3/Lock"));

    tap("Canvas/Stage3/Lock");  // a press on the lock reaches its button
    ASSERT_TRUE(shown("Canvas/Message"));
    EXPECT_FALSE(shown("Canvas/Loading"));
    tap("Canvas/Message/Close");
    EXPECT_FALSE(shown("Canvas/Message"));

    tap("Canvas/Stage2/Label");
    EXPECT_TRUE(shown("Canvas/Loading"));
    // The loading object shows first; the scene name is checked only after these frames.
    frames(5);
    EXPECT_EQ(world->sceneName(), "Snack2");
}

TEST_F(SelectionScreen, ABossWithoutTicketsSaysHowManyAreMissing) {
    load("Bosses");
    tap("Canvas/Stage3");
    ASSERT_TRUE(shown("Canvas/Message"));
    // The whole text is compared, double spaces included.
    EXPECT_EQ(object("Canvas/Message/Text").getComponent<engine::TextLabel>()->text,
              "You have  0  Ticket You need  3  more Ticket to Enter This Boss");
    tap("Canvas/Message/Close");
    EXPECT_FALSE(shown("Canvas/Message"));
    EXPECT_EQ(world->sceneName(), "Bosses");
}

}  // namespace
