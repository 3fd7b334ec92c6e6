// Presses on the screen of the shipped scenes, through the same routing a finger
// takes: every shown button answers a tap on its middle (where its label is drawn),
// and the game-over panel takes the controls while it is shown.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/control_router.h"
#include "engine/ui/input_script.h"
#include "engine/ui/panel.h"
#include "engine/ui/touch_button.h"
#include "support/build_list.h"
#include "support/shipped_scene.h"

namespace {

using testsupport::ShippedScene;

class EverySceneTap : public ShippedScene, public ::testing::WithParamInterface<std::string> {};

// Each button is tapped on the scene as it starts: a press may open a panel that
// covers the others (a message, a loading screen), as it would for a player.
TEST_P(EverySceneTap, ATapOnTheMiddleOfEveryShownButtonPressesIt) {
    load(GetParam());
    std::vector<std::string> buttons;
    for (engine::Component* c : world->components())
        if (auto* w = dynamic_cast<engine::Widget*>(c); w && w->isActiveAndEnabled())
            if (dynamic_cast<engine::Button*>(w) || dynamic_cast<engine::TouchButton*>(w))
                buttons.push_back(w->gameObject().path());
    for (const std::string& path : buttons) {
        SCOPED_TRACE(path);
        load(GetParam());
        auto* button = object(path).getComponent<engine::Button>();
        engine::Widget* w = button;
        if (!w) w = object(path).getComponent<engine::TouchButton>();
        ASSERT_TRUE(w);
        const double before = button ? button->lastPressTime() : 0;
        const bool panelBefore = engine::fullScreenPanel(*world) != nullptr;
        const std::string scene = world->sceneName();
        engine::Ref<engine::Widget> pressed(w);
        press("0 tap " + at(middle(*w)));
        if (!pressed) {
            // The press changed the scene at once (the start button): that was its answer.
            EXPECT_NE(world->sceneName(), scene);
            continue;
        }
        if (button)
            EXPECT_GT(button->lastPressTime(), before);
        else
            EXPECT_TRUE(world->input().pressed(dynamic_cast<engine::TouchButton*>(w)->buttonName));
        frames(1);
        // A button that opens a full-screen panel (a card's information, a shop's warning)
        // is answered; the panel is closed again with its back key, so the rest can be
        // tapped.
        if (!panelBefore && engine::fullScreenPanel(*world)) {
            press("0 key Escape down");
            press("0 key Escape up");
            EXPECT_EQ(engine::fullScreenPanel(*world), nullptr);
        }
    }
    // The only error line is the hub's note, at each start, that there is no save yet.
    for (const std::string& e : errors()) EXPECT_EQ(e, "not found save" + savePath().string());
}

// A press of the touch JUMP held for a number of frames, and how high it took the
// character.
class TouchJump : public ShippedScene {
protected:
    double jumpHeight(int heldFrames) {
        load("MovementArena");
        frames(30);  // settled on the ground
        const engine::Vec2 jump =
            middle(*object("Canvas/JumpButton").getComponent<engine::Widget>());
        const double ground = object("Player").transform.position().y;
        double top = ground;
        press("0 touch 0 down " + at(jump));
        for (int i = 0; i < 90; ++i) {
            if (i == heldFrames)
                press("0 touch 0 up " + at(jump));
            else
                frames(1);
            top = std::max(top, static_cast<double>(object("Player").transform.position().y));
        }
        return top - ground;
    }
};

TEST_F(TouchJump, HeldDownItJumpsHigherThanATap) {
    const double tap = jumpHeight(1), held = jumpHeight(40);
    EXPECT_GT(tap, 0.5);
    EXPECT_GT(held, tap + 0.3) << "tap " << tap << ", held " << held;
}

// A finger held on the touch GRAB at a wall holds the character on to it: with the
// stick pushed up it climbs, and when the finger lifts it lets go and slides back down.
TEST_F(ShippedScene, TheTouchGrabClimbsAWallWhileItIsHeld) {
    load("Snack3");
    const engine::Vec2 stick = middle(*object("Canvas/Joystick").getComponent<engine::Widget>());
    const engine::Vec2 grab = middle(*object("Canvas/grabButton").getComponent<engine::Widget>());
    auto height = [this] { return object("Player").transform.position().y; };
    press("0 touch 0 down " + at(stick) + "\n0 touch 0 move " + at(stick + engine::Vec2{200, 0}));
    seconds(1.5);  // ran right into the side of the first step
    const double foot = height();
    seconds(0.3);
    EXPECT_NEAR(height(), foot, 0.05) << "pushing into the step climbs nothing by itself";

    press("0 touch 0 move " + at(stick + engine::Vec2{150, 150}) + "\n0 touch 1 down " + at(grab));
    seconds(0.3);
    const double climbed = height();
    EXPECT_GT(climbed, foot + 0.7);

    press("0 touch 1 up " + at(grab));
    seconds(0.2);
    EXPECT_LT(height(), climbed - 0.2);
}

// The character's death, as the health bar takes it: the game-over panel shows at the
// end of that frame.
constexpr const char* kDie = "0 call Canvas/healthbar HealthBarShrink decressDmg 1000";

class GameOverPanel : public ShippedScene {
protected:
    void SetUp() override { load("CombatArena"); }
    engine::Vec2 middleOf(const char* path) {
        return middle(*object(path).getComponent<engine::Widget>());
    }
    bool gameOverShown() { return world->find("Canvas/GameOver") != nullptr; }
};

TEST_F(GameOverPanel, TakesTheControlsFromTheFingersWhileTheWorldRunsOn) {
    const engine::Vec2 jump = middleOf("Canvas/JumpButton");
    const engine::Vec2 stick = middleOf("Canvas/Joystick");
    const engine::Vec2 right = stick + engine::Vec2{200, 0};  // the stick pushed all the way
    engine::Input& in = world->input();
    press("0 touch 0 down " + at(jump) + "\n0 touch 1 down " + at(stick) + "\n0 touch 1 move " +
          at(right));
    // The touch JUMP holds the platform's "Jump" too, for the long jump.
    EXPECT_TRUE(in.held("jumpButton") && in.held("Jump"));
    EXPECT_FLOAT_EQ(in.horizontal(), 1);

    press(kDie);
    ASSERT_TRUE(gameOverShown());
    frames(1);
    EXPECT_FALSE(in.held("jumpButton") || in.held("Jump"));
    EXPECT_EQ(in.horizontal(), 0);

    // Lifting those fingers, tapping the jump and dash buttons, steering anew: none of
    // it reaches the world.
    auto* dash = object("Canvas/DashButton").getComponent<engine::Button>();
    const double dashed = dash->lastPressTime();
    press("0 touch 0 up " + at(jump) + "\n0 touch 1 up " + at(right) + "\n0 tap " + at(jump) +
          "\n0 tap " + at(middleOf("Canvas/DashButton")) + "\n0 touch 2 down " + at(stick) +
          "\n0 touch 2 move " + at(right));
    EXPECT_FALSE(in.pressed("jumpButton") || in.pressed("Jump"));
    EXPECT_EQ(dash->lastPressTime(), dashed);
    EXPECT_EQ(in.horizontal(), 0);

    const double gameTime = world->time().time;
    frames(30);
    EXPECT_NEAR(world->time().time - gameTime, 0.5, 1e-6);
    EXPECT_TRUE(gameOverShown());
}

TEST_F(GameOverPanel, ContinueAnswersATapOnItsLabelAndTheKeyboard) {
    const std::string cases[] = {
        "tap the label", "0 key Return down", "0 key Space down",
        "0 key Down down\n0 key Left down\n0 key Return down",  // one button: focus stays
    };
    for (const std::string& lines : cases) {
        SCOPED_TRACE(lines);
        load("CombatArena");
        press(kDie);
        ASSERT_TRUE(gameOverShown());
        auto* panel = engine::fullScreenPanel(*world);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->focusedButton(),
                  object("Canvas/GameOver/Continue").getComponent<engine::Button>());
        press(lines != "tap the label" ? lines
                                       : "0 tap " + at(middleOf("Canvas/GameOver/Continue/Label")));
        EXPECT_FALSE(gameOverShown());
    }
}

INSTANTIATE_TEST_SUITE_P(BuildList, EverySceneTap, ::testing::ValuesIn(testsupport::buildList()),
                         [](const auto& info) { return info.param; });

}  // namespace
