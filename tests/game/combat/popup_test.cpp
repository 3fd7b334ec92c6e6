// Floating popups: their text, size and colour, their drawing order, and their
// rise, swell, shrink and fade.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/text_label.h"
#include "game/combat/DamagePopup.h"
#include "support/game_fixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using game::DamagePopup;

// Popups are made through the static functions of DamagePopup, which depend on the hub for their
// template, so a test calls loadHub() first.
class Popup : public testsupport::GameFixture {
protected:
    Popup() {
        // As the game's own: the popup at scale 1, its text a tenth of that.
        writeTemplate("Popup", R"({"name": "Popup", "components": [{"type": "DamagePopup"}],
            "children": [{"name": "Text", "scale": [0.1, 0.1, 1],
                          "components": [{"type": "TextLabel", "world": true}]}]})");
        // Has a label but no DamagePopup, for the case in which the hub's template can be spawned
        // and is still of no use.
        writeTemplate("Mute", R"({"name": "Mute", "components": [{"type": "TextLabel"}]})");
    }
    void loadHub(const char* popupTemplate = "#Popup") {
        // The name goes into the scene as it is, so it has to carry the "#" that marks a template.
        loadGameScene(std::string(R"({"objects": [{"name": "Hub", "components": [
            {"type": "PlayerState", "pfDamagePopup": ")") +
                      popupTemplate + R"("}]}]})");
        engine::Log::clear();  // the hub's word about the missing save file
    }
    int popups() const {
        std::vector<DamagePopup*> all;
        world->findComponents(all);
        return static_cast<int>(all.size());
    }
};

void expectColor(Color actual, Color expected, const std::string& what) {
    // The tolerance is far below one step of an eight-bit channel, 1 / 255 or about 0.004, so a
    // digit read wrongly by one still fails.
    EXPECT_NEAR(actual.r, expected.r, 1e-6) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-6) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-6) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-6) << what;
}

TEST_F(Popup, TextSizeAndColourOfEachKind) {
    loadHub();
    // The colour that the label is left with when the text of a colour cannot be read.
    constexpr Color white{1, 1, 1, 1};
    // `make` is a function so that each popup is created inside the loop, after the log was
    // cleared. Creating them in the table would lose track of which case logged an error.
    struct Case {
        const char* what;
        std::function<DamagePopup*()> make;
        const char* text;
        float size;
        Color color;
        bool error;
    } cases[] = {
        {"hit",
         [] {
             return DamagePopup::Create({1, 2, 0}, 250, false);
         },
         "250",
         8,
         {1, 197 / 255.0f, 0, 1},
         false},
        {"critical hit",
         [] {
             // Differs from the plain hit in its size, 12 against 8, and in the green part of its
             // colour.
             return DamagePopup::Create({1, 2, 0}, 250, true);
         },
         "250",
         12,
         {1, 43 / 255.0f, 0, 1},
         false},
        {"dodge",
         [] {
             return DamagePopup::No({1, 2, 0}, "Dodge", "00FFF9");
         },
         "Dodge",
         8,
         {0, 1, 249 / 255.0f, 1},
         false},
        {"half transparent",
         [] {
             // The last two of eight digits give the alpha: 80 in hexadecimal is 128, so 128 /
             // 255.
             return DamagePopup::No({1, 2, 0}, "+1", "FFB30080");
         },
         "+1",
         8,
         {1, 179 / 255.0f, 0, 128 / 255.0f},
         false},
        {"lower case",
         [] {
             return DamagePopup::No({1, 2, 0}, "+20", "00dbff");
         },
         "+20",
         8,
         {0, 219 / 255.0f, 1, 1},
         false},
        {"spaces kept",
         [] {
             return DamagePopup::No({1, 2, 0}, " -60 ", "FF0058");
         },
         " -60 ",
         8,
         {1, 0, 88 / 255.0f, 1},
         false},
        {"too short",
         [] {
             // Three digits are refused, not widened to six as the short form in style sheets
             // would be.
             return DamagePopup::No({1, 2, 0}, "+1", "FFF");
         },
         "+1", 8, white, true},
        {"seven digits: the seventh is not read",
         [] {
             // Alpha needs a pair of digits. The single 8 left over is ignored without an error
             // and the popup stays opaque.
             return DamagePopup::No({1, 2, 0}, "+1", "FFB3008");
         },
         "+1",
         8,
         {1, 179 / 255.0f, 0, 1},
         false},
        {"nine digits: alpha from the seventh and eighth",
         [] {
             return DamagePopup::No({1, 2, 0}, "+1", "FFB30080F");
         },
         "+1",
         8,
         {1, 179 / 255.0f, 0, 128 / 255.0f},
         false},
        {"ten digits",
         [] {
             // Digits seven and eight are 40, which is 64, and whatever follows them is ignored.
             return DamagePopup::No({1, 2, 0}, "+1", "00DBFF4000");
         },
         "+1",
         8,
         {0, 219 / 255.0f, 1, 64 / 255.0f},
         false},
        {"five digits",
         [] {
             return DamagePopup::No({1, 2, 0}, "+1", "FFB30");
         },
         "+1", 8, white, true},
        {"alpha not hex",
         [] {
             // A bad alpha spoils the whole colour: the result is white and not the valid FFB300
             // in front of it.
             return DamagePopup::No({1, 2, 0}, "+1", "FFB300ZZ1");
         },
         "+1", 8, white, true},
        {"not hex",
         [] {
             return DamagePopup::No({1, 2, 0}, "+1", "GG0000");
         },
         "+1", 8, white, true},
        {"empty",
         [] {
             return DamagePopup::No({1, 2, 0}, "+1", "");
         },
         "+1", 8, white, true},
        {"prefixed",
         [] {
             // With the sign the text is seven characters long, so it is not too short; it fails
             // because the sign is not a hexadecimal digit.
             return DamagePopup::No({1, 2, 0}, "+1", "#FFB300");
         },
         "+1", 8, white, true},
    };
    for (const auto& c : cases) {
        engine::Log::clear();
        DamagePopup* p = c.make();
        // A colour that cannot be read still gives a popup, with its text and size intact; the
        // error shows in the log and in the white label.
        ASSERT_NE(p, nullptr) << c.what;
        engine::TextLabel& label = *p->textMesh;
        EXPECT_EQ(label.text, c.text) << c.what;
        EXPECT_EQ(label.fontSize, c.size) << c.what;
        expectColor(label.color, c.color, c.what);
        // No frame runs inside the loop, so the popup is seen as created, before it begins to
        // drift.
        EXPECT_EQ(p->transform().position(), (Vec3{1, 2, 0})) << c.what;
        ASSERT_EQ(errors().size(), c.error ? 1u : 0u) << c.what;
        if (c.error) {
            EXPECT_NE(errors()[0].find("colour"), std::string::npos) << errors()[0];
        }
    }
}

TEST_F(Popup, TheLatestPopupDrawsOnTop) {
    loadHub();
    DamagePopup* first = DamagePopup::Create({0, 0, 0}, 5, false);
    DamagePopup* second = DamagePopup::No({0, 0, 0}, "+1", "FFB300");
    // Compares the two orders with each other and not with fixed numbers, because the counter is a
    // static shared by both ways of making a popup.
    EXPECT_EQ(second->textMesh->sortingOrder, first->textMesh->sortingOrder + 1);
    EXPECT_EQ(DamagePopup::sortingOrder, second->textMesh->sortingOrder);
}

TEST_F(Popup, RisesSwellsShrinksFadesAndGoes) {
    loadHub();
    engine::GameObject& o = DamagePopup::Create({1, 1, 0}, 7, false)->gameObject();
    engine::TextLabel& label = *o.getComponent<DamagePopup>()->textMesh;
    auto scale = [&o] { return o.transform.localScale().x; };

    seconds(0.5);
    // The scale grows by 1 per second, so half a second takes it from 1 to 1.5. In the next half
    // it shrinks back at the same rate.
    EXPECT_NEAR(scale(), 1.5, kFrame + 1e-4);
    EXPECT_EQ(label.color.a, 1);
    seconds(0.5);
    EXPECT_NEAR(scale(), 1.0, 2 * kFrame + 1e-4);  // the turn falls on either side of a frame
    // The drift died away: it rose and moved right by a twentieth of (2.1, 3).
    EXPECT_NEAR(o.transform.position().x, 1 + 2.1 / 20, 0.01);
    EXPECT_NEAR(o.transform.position().y, 1 + 3.0 / 20, 0.01);

    // Read before each frame: the popup is gone at the end of the frame that removes it,
    // which shrinks it once more.
    const engine::Ref<engine::GameObject> popup(&o);
    float lastAlpha = label.color.a, lastScale = scale();
    // One second has been played at 60 frames a second. The limit of 200 stops the loop if the
    // popup never goes.
    int frame = 60;
    while (popup && frame < 200) {
        lastAlpha = label.color.a;
        lastScale = scale();
        frames(1);
        ++frame;
    }
    // The fade begins after the first second and takes a third of a second, so the popup should go
    // near frame 80.
    EXPECT_NEAR(frame * kFrame, 1.0 + 1.0 / 3, 2 * kFrame);
    // By then a third has come off the scale of 1, leaving about 0.67. `lastScale` was read before
    // the final frame, so that frame's shrinking is taken off here.
    EXPECT_NEAR(lastScale - kFrame, 0.67, 0.04);
    // The fade takes about 3 / 60 = 0.05 a frame, so the last reading before the end is small but
    // above zero.
    EXPECT_LT(lastAlpha, 0.1);
    EXPECT_GT(lastAlpha, 0);
}

TEST_F(Popup, ALongFrameNeverTurnsTheDriftAround) {
    loadHub();
    const engine::Ref<engine::GameObject> popup(
        &DamagePopup::Create({0, 0, 0}, 7, false)->gameObject());
    float y = 0;
    for (int i = 0; i < 4 && popup; ++i) {
        // Steps by the longest frame time the engine names, where slowing the drift by too much in
        // one go would reverse it.
        world->step(engine::Time::kMaxFrameTime);
        // The popup can go during any of these long steps, so the handle is tested again before it
        // is used.
        if (!popup) break;
        EXPECT_GE(popup->transform.position().y, y) << "frame " << i;
        EXPECT_LE(popup->transform.position().y, 1.0f + 1e-4f) << "frame " << i;
        y = popup->transform.position().y;
    }
}

TEST_F(Popup, WithoutAUsableTemplateThereIsNoPopupAndOneLineSaysWhy) {
    struct Case {
        const char* what;
        const char* hubTemplate;  // nullptr: no hub at all
    } cases[] = {{"no hub", nullptr}, {"template without a popup", "#Mute"}};
    for (const auto& c : cases) {
        makeGameWorld();
        if (c.hubTemplate) {
            loadHub(c.hubTemplate);
        } else {
            loadGameScene(R"({"objects": []})");
        }
        // Loading may log lines of its own, so the log is emptied here to leave just those of the
        // two calls below.
        engine::Log::clear();
        EXPECT_EQ(DamagePopup::Create({0, 0, 0}, 1, false), nullptr) << c.what;
        EXPECT_EQ(DamagePopup::No({0, 0, 0}, "Dodge", "00FFF9"), nullptr) << c.what;
        frames(1);
        // One line for each of the two calls. The frame before it shows that nothing more is
        // logged afterwards.
        EXPECT_EQ(errors().size(), 2u) << c.what;
        // A template found to be unusable must not leave its spawned object behind in the world.
        EXPECT_EQ(world->find("Mute"), nullptr) << c.what;
    }
}

}  // namespace
