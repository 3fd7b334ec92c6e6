/*
 * Checks the UI widgets from the values they hold to the input they produce. Plain tests build a
 * slider, an image or a canvas mapping directly, while the scene tests load JSON into the
 * fixture's world and act on the widgets found there. A button press travels from the button to an
 * operation found by name on another object, where Counter counts it. The on-screen controls are
 * tied to the world's input state, and the pointer test asks which widget lies under a canvas
 * point.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/touch_button.h"
#include "support/world_fixture.h"

namespace {

// Stands at the far end of a button press: hits shows whether the operation ran and how often.
class Counter : public engine::Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

class Ui : public testsupport::WorldFixture {
protected:
    // Registered in the constructor, so the type and its operation are known by name before a test
    // loads a scene that uses them.
    Ui() { registry.add<Counter>("Counter").op("Hit", &Counter::Hit); }
    template <class T>
    T& get(std::string_view path) {
        // The result is used without a null check, so the path has to lead to an object that has a
        // T.
        return *object(path).getComponent<T>();
    }
};

// ---- slider and image keep their values in range

TEST(UiSlider, ValueStaysWithinTheRange) {
    struct Case {
        float min, max;
        bool whole;
        float set, want;
    };
    // Bounds given the wrong way round still work: with 10..0, 12 becomes 10 and -1 becomes 0.
    // Whole numbers round to the nearest, 3.6 to 4. NaN has to end as 0; it compares false with
    // everything, so a plain clamp could let it through.
    const Case cases[] = {
        {0, 100, false, 42.5f, 42.5f}, {0, 100, false, -3, 0}, {0, 100, false, 250, 100},
        {0, 10, true, 3.6f, 4},        {10, 0, false, 12, 10}, {10, 0, false, -1, 0},
        {0, 1, false, NAN, 0},         {5, 5, false, 7, 5},
    };
    for (const Case& c : cases) {
        engine::Slider s;
        // The range goes in before the value, because changing a bound can also change the value
        // already held, as the next test shows.
        s.setMaxValue(c.max);
        s.setMinValue(c.min);
        s.setWholeNumbers(c.whole);
        s.setValue(c.set);
        EXPECT_EQ(s.value(), c.want) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST(UiSlider, NarrowingTheRangePullsTheValueIn) {
    engine::Slider s;
    s.setMaxValue(100);
    s.setValue(80);
    s.setMaxValue(50);
    EXPECT_EQ(s.value(), 50);
    s.setMaxValue(100);  // widening again does not bring back the old value
    EXPECT_EQ(s.value(), 50);
    // 50 is half of the widened range; measured against the earlier maximum of 50 it would be 1.
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.5f);
}

// Values from a scene are held to the same limits as values from the setters: 90 reads as 60, and
// 1.5 as 1.
TEST_F(Ui, ValuesLoadedFromASceneReadWithinRange) {
    loadInline(R"({"objects": [
        {"name": "Bar", "components": [
            {"type": "Slider", "minValue": 0, "maxValue": 60, "value": 90}]},
        {"name": "Fill", "components": [
            {"type": "Image", "fillAmount": 1.5, "fillMethod": "radial"}]}]})");
    EXPECT_EQ(get<engine::Slider>("Bar").value(), 60);
    EXPECT_EQ(get<engine::Image>("Fill").fillAmount(), 1);
    EXPECT_EQ(get<engine::Image>("Fill").fillMethod, engine::FillMethod::Radial);
}

TEST(UiImage, FillAmountIsClampedToZeroToOne) {
    for (auto [set, want] : {std::pair{0.25f, 0.25f}, {-0.5f, 0.0f}, {2.0f, 1.0f}, {NAN, 0.0f}}) {
        engine::Image i;
        i.setFillAmount(set);
        EXPECT_EQ(i.fillAmount(), want) << set;
    }
}

TEST_F(Ui, AWordFieldRefusesUnknownWordsNamingTheAllowedOnes) {
    makeWorld();
    EXPECT_FALSE(world->loadSceneText(
        R"({"objects": [{"name": "L",
            "components": [{"type": "TextLabel", "alignment": "middle"}]}]})"));
    // Only the part with the allowed words is looked for, so the text around it can change without
    // breaking this test.
    EXPECT_NE(world->lastError().find(R"(expected one of "left", "center", "right", got "middle")"),
              std::string::npos)
        << world->lastError();
}

// ---- buttons

TEST_F(Ui, ButtonRunsItsOperationUnlessHiddenDisabledOrNotInteractable) {
    loadInline(R"({"objects": [
        {"name": "Target", "components": [{"type": "Counter"}]},
        {"name": "Go", "components": [
            {"type": "Button", "target": "@Target", "component": "Counter", "operation": "Hit"},
            {"type": "AudioSource", "clip": "button"}]},
        {"name": "Off", "components": [{"type": "Button", "interactable": false,
            "target": "@Target", "component": "Counter", "operation": "Hit"},
            {"type": "AudioSource", "clip": "button"}]},
        {"name": "Disabled", "components": [{"type": "Button", "enabled": false,
            "target": "@Target", "component": "Counter", "operation": "Hit"}]},
        {"name": "Hidden", "shown": false, "components": [
            {"type": "Button", "target": "@Target", "component": "Counter",
             "operation": "Hit"}]}]})");
    // A reference to the component's own counter, so the later check sees presses made after this
    // line.
    int& hits = get<Counter>("Target").hits;
    get<engine::Button>("Go").press();
    EXPECT_EQ(hits, 1);
    get<engine::Button>("Off").press();
    get<engine::Button>("Disabled").press();
    // Hidden is looked for in the full list, as world->find does not return objects that are not
    // shown.
    for (auto& o : world->objects())
        if (o->name == "Hidden") o->getComponent<engine::Button>()->press();
    EXPECT_EQ(hits, 1);
    // The click sound goes with the presses that are taken.
    EXPECT_EQ(get<engine::AudioSource>("Go").playCount(), 1);
    EXPECT_EQ(get<engine::AudioSource>("Off").playCount(), 0);
    // Refusing a press is normal and must not be logged, unlike a missing target.
    EXPECT_TRUE(errors().empty());
}

TEST_F(Ui, ButtonWhoseTargetIsGoneLogsOneLineNamingTheButton) {
    loadInline(R"({"objects": [
        {"name": "Target", "components": [{"type": "Counter"}]},
        {"name": "Canvas", "children": [{"name": "Go", "components": [
            {"type": "Button", "target": "@Target", "component": "Counter",
             "operation": "Hit"}]}]}]})");
    world->remove(object("Target"));
    frames(1);
    get<engine::Button>("Canvas/Go").press();
    // The log must hold this one line and nothing else, and the button is named by its full path
    // rather than by Go alone.
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            R"(Button on "Canvas/Go": its target object is not set or is gone)"}));
}

// ---- on-screen controls drive the input state

TEST_F(Ui, TouchButtonDrivesItsNamedButtonAndJoystickReadsTheInput) {
    loadInline(R"({"objects": [
        {"name": "Jump", "components": [{"type": "TouchButton", "buttonName": "jumpButton"}]},
        {"name": "Stick", "components": [{"type": "Joystick"}]}]})");
    world->setFrameStartHook([this](engine::World& w) {
        if (w.time().frameCount == 2) get<engine::TouchButton>("Jump").setHeld(true);
        // Each axis is limited separately: 2 reads back as 1 and -0.4 is left alone. Scaling the
        // whole vector to length 1 would have given about -0.2 and 0.98.
        w.input().setJoystick(-0.4f, 2);
    });
    frames(2);
    EXPECT_TRUE(world->input().pressed("jumpButton"));
    EXPECT_TRUE(get<engine::TouchButton>("Jump").held());
    EXPECT_FLOAT_EQ(get<engine::Joystick>("Stick").horizontal(), -0.4f);
    EXPECT_FLOAT_EQ(get<engine::Joystick>("Stick").vertical(), 1);
}

// ---- the pointer over UI

TEST_F(Ui, PointerIsOverShownWidgetsOnTheCanvasOnly) {
    // Children are placed from the canvas's centre, so Card covers x 540 to 740 and y 310 to 410,
    // and Pause, at (1200, 660), reaches 20 either way. Its x scale is negative, so the size must
    // be taken without the sign or its box would be inside out.
    loadInline(R"({"objects": [
        {"name": "Canvas", "position": [640, 360], "children": [
            {"name": "Card", "position": [0, 0],
             "components": [{"type": "Panel", "size": [200, 100]}]},
            {"name": "Pause", "position": [560, 300], "scale": [-0.5, 0.5],
             "components": [{"type": "Button", "size": [80, 80], "sortingOrder": 5}]},
            {"name": "Gone", "position": [-500, -300], "shown": false,
             "components": [{"type": "Image", "size": [100, 100]}]},
            {"name": "Off", "position": [-500, 300], "components": [
                {"type": "Image", "size": [100, 100], "enabled": false}]}]},
        {"name": "Damage", "position": [100, 100],
         "components": [{"type": "TextLabel", "world": true, "size": [500, 500]}]}]})");
    struct Case {
        float x, y;
        bool over;
        const char* top;  // the object of the widget on top
    };
    // (140, 60) and (140, 660) are the centres of the hidden image and the disabled one. (100,
    // 100) is the middle of the 500x500 label, which is marked as part of the world and does not
    // count as UI.
    const Case cases[] = {
        {640, 360, true, "Card"},   {541, 311, true, "Card"}, {539, 360, false, ""},
        {1200, 660, true, "Pause"}, {1221, 681, false, ""},  // 80 px at half scale: 40 px
        {140, 60, false, ""},       {140, 660, false, ""},    {100, 100, false, ""},
    };
    for (const Case& c : cases) {
        engine::Vec2 p{c.x, c.y};
        EXPECT_EQ(engine::pointerOverUi(*world, p), c.over) << c.x << "," << c.y;
        // Both calls must agree: where the pointer is over nothing there is no top widget, which
        // the table writes as an empty name.
        engine::Widget* top = engine::widgetAt(*world, p);
        EXPECT_EQ(top ? top->gameObject().name : "", c.top) << c.x << "," << c.y;
    }
    EXPECT_TRUE(engine::pointerOverObject(object("Canvas/Pause"), {1190, 670}));
    EXPECT_FALSE(engine::pointerOverObject(object("Canvas/Card"), {1190, 670}));
}

// The scale is the smaller of width / 1280 and height / 720, and what is left over is split into
// two equal bars. For 1024x768 that is 0.8, a picture 576 high and bars of (768 - 576) / 2 = 96;
// for 2160x1080 it is 1.5, a picture 1920 wide and bars of 120.
TEST(UiCanvas, FitsTheReferenceCanvasIntoAnyScreenWithBars) {
    struct Case {
        engine::Vec2 screen;
        float scale;
        engine::Vec2 offset;
    };
    for (const Case& c : {Case{{1280, 720}, 1, {0, 0}}, Case{{1920, 1080}, 1.5f, {0, 0}},
                          Case{{1024, 768}, 0.8f, {0, 96}}, Case{{2160, 1080}, 1.5f, {120, 0}}}) {
        engine::CanvasMapping m = engine::canvasMapping(c.screen);
        EXPECT_FLOAT_EQ(m.scale, c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(m.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(m.offset.y, c.offset.y);
        // The far corner makes the round trip because a scale that differs between the two
        // directions shows there, while at (0, 0) it would not.
        engine::Vec2 back = m.toCanvas(m.toScreen({1280, 720}));
        EXPECT_FLOAT_EQ(back.x, 1280);
        EXPECT_FLOAT_EQ(back.y, 720);
    }
}

}  // namespace
