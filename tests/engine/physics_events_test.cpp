// Overlap and contact events: who hears them, when, and what a handler may do.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/area.h"
#include "engine/physics/body.h"
#include "engine/physics/box_area.h"
#include "engine/physics/circle_area.h"
#include "engine/physics/contact.h"
#include "support/world_fixture.h"

namespace {

using engine::Area;
using engine::Vec2;
using Lines = std::vector<std::string>;

Lines g_heard;

// Writes each physics call as "<label> <call> <other object>".
class Listener : public engine::Component {
public:
    std::string label;
    Vec2 normal, relativeVelocity;

    void onOverlapBegin(Area& other) override { hear("overlapBegin", other); }
    void onOverlapEnd(Area& other) override { hear("overlapEnd", other); }
    void onContactBegin(const engine::Contact& c) override {
        hear("contactBegin", c.other);
        normal = c.normal;
        relativeVelocity = c.relativeVelocity;
    }
    void hear(const char* call, Area& other) {
        g_heard.push_back(label + " " + call + " " + other.gameObject().name);
    }
};

// At the first overlap it hears of: removes or hides its object, or disables its area.
class ActOnOverlap : public engine::Component {
public:
    std::string action;
    void onOverlapBegin(Area&) override {
        if (action == "remove") world().remove(gameObject());
        if (action == "hide") gameObject().setActive(false);
        if (action == "disableArea") gameObject().getComponent<Area>()->setEnabled(false);
    }
};

// At each overlap it hears of, takes the other side's area out of the world: switches it
// off, hides its object or removes it (a collector picking up a coin).
class TakeOther : public engine::Component {
public:
    std::string action;
    void onOverlapBegin(Area& other) override {
        if (action == "disableArea") other.setEnabled(false);
        if (action == "hide") other.gameObject().setActive(false);
        if (action == "remove") world().remove(other.gameObject());
    }
};

class PhysicsEvents : public testsupport::WorldFixture {
protected:
    PhysicsEvents() {
        g_heard.clear();
        registry.add<Listener>("Listener").field("label", &Listener::label);
        registry.add<ActOnOverlap>("ActOnOverlap").field("action", &ActOnOverlap::action);
        registry.add<TakeOther>("TakeOther").field("action", &TakeOther::action);
    }
    Lines heard() { return std::exchange(g_heard, {}); }
    // The same, in sorted order, where Box2D decides which side comes first.
    Lines heardSorted() {
        Lines out = heard();
        std::sort(out.begin(), out.end());
        return out;
    }
    void step() { world->step(engine::Time::kFixedStep); }
};

struct KindCase {
    const char* what;
    bool fallerIsTrigger, padIsTrigger;
    Lines whenTouching, afterwards;
};

class PhysicsEventKinds : public PhysicsEvents, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PhysicsEventKinds, OverlapWhenEitherIsATriggerElseContact) {
    const KindCase& k = GetParam();
    auto flag = [](bool b) { return b ? "true" : "false"; };
    loadInline(std::string(R"({"objects": [
        {"name": "Pad", "components": [
            {"type": "BoxArea", "size": [4, 1], "isTrigger": )") +
               flag(k.padIsTrigger) + R"(},
            {"type": "Listener", "label": "pad"},
            {"type": "Listener", "label": "off", "enabled": false}]},
        {"name": "Faller", "position": [0, 2], "components": [
            {"type": "Body", "freezeRotation": true},
            {"type": "BoxArea", "isTrigger": )" +
               flag(k.fallerIsTrigger) + R"(},
            {"type": "Listener", "label": "faller"}]}]})");
    seconds(0.6);
    EXPECT_EQ(heardSorted(), k.whenTouching);
    seconds(1.5);
    EXPECT_EQ(heardSorted(), k.afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsEvents, PhysicsEventKinds,
    ::testing::Values(KindCase{"solid_on_solid",
                               false,
                               false,
                               {"faller contactBegin Pad", "pad contactBegin Faller"},
                               {}},
                      // A trigger lets the faller through: the overlap ends on both sides.
                      KindCase{"solid_through_trigger",
                               false,
                               true,
                               {"faller overlapBegin Pad", "pad overlapBegin Faller"},
                               {"faller overlapEnd Pad", "pad overlapEnd Faller"}},
                      KindCase{"trigger_through_solid",
                               true,
                               false,
                               {"faller overlapBegin Pad", "pad overlapBegin Faller"},
                               {"faller overlapEnd Pad", "pad overlapEnd Faller"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PhysicsEvents, ContactTellsEachSideTheNormalTowardItAndItsRelativeVelocity) {
    loadInline(R"({"objects": [
        {"name": "Ground", "components": [{"type": "BoxArea", "size": [4, 1]},
                                          {"type": "Listener", "label": "ground"}]},
        {"name": "Ball", "position": [0, 1.5], "components": [
            {"type": "Body", "velocity": [0, -5], "gravityScale": 0},
            {"type": "CircleArea"}, {"type": "Listener", "label": "ball"}]}]})");
    seconds(0.5);
    ASSERT_EQ(heard().size(), 2u);
    auto& ball = *object("Ball").getComponent<Listener>();
    auto& ground = *object("Ground").getComponent<Listener>();
    EXPECT_NEAR(ball.normal.y, 1, 1e-4);
    EXPECT_NEAR(ground.normal.y, -1, 1e-4);
    EXPECT_NEAR(ball.relativeVelocity.y, -5, 1e-3);
    EXPECT_NEAR(ground.relativeVelocity.y, 5, 1e-3);
}

TEST_F(PhysicsEvents, ACapsuleIsOneAreaToItsEvents) {
    // Lying down, both rounded ends and the middle touch the pad at once.
    loadInline(R"({"objects": [
        {"name": "Pad", "components": [{"type": "BoxArea", "size": [4, 1], "isTrigger": true},
                                       {"type": "Listener", "label": "pad"}]},
        {"name": "Ground", "position": [0, -5], "components": [
            {"type": "BoxArea", "size": [4, 1]}, {"type": "Listener", "label": "ground"}]},
        {"name": "Log", "position": [0, 2], "components": [
            {"type": "Body", "freezeRotation": true},
            {"type": "CapsuleArea", "size": [3, 0.8], "direction": "horizontal"}]}]})");
    seconds(3);
    EXPECT_EQ(heard(),
              (Lines{"pad overlapBegin Log", "pad overlapEnd Log", "ground contactBegin Log"}));
}

TEST_F(PhysicsEvents, LayersThatDoNotCollideNeverTouch) {
    setProject(R"({"layers": ["Default", "Ghost"], "noCollision": [["Ghost", "Default"]]})");
    loadInline(R"({"objects": [
        {"name": "Ground", "components": [{"type": "BoxArea", "size": [4, 1]},
                                          {"type": "Listener", "label": "ground"}]},
        {"name": "Zone", "position": [0, -3], "components": [
            {"type": "BoxArea", "size": [4, 1], "isTrigger": true},
            {"type": "Listener", "label": "zone"}]},
        {"name": "Ghost", "layer": "Ghost", "position": [0, 2], "components": [
            {"type": "Body"}, {"type": "BoxArea"}]},
        {"name": "Ghost2", "layer": "Ghost", "position": [0, -3], "components": [
            {"type": "BoxArea", "isTrigger": true}, {"type": "Listener", "label": "ghost2"}]}]})");
    seconds(1.5);
    // Ghost meets Ghost (the matrix is per pair of layers), and nothing of Default.
    EXPECT_EQ(heard(), (Lines{"ghost2 overlapBegin Ghost", "ghost2 overlapEnd Ghost"}));
    EXPECT_LT(object("Ghost").transform.position().y, -5) << "fell through the ground";

    // A layer changed by code counts from the next step.
    object("Ghost").layer = 0;
    object("Ghost").transform.setPosition({0, -3, 0});
    object("Ghost").getComponent<engine::Body>()->setVelocity({0, 0});
    step();
    EXPECT_EQ(heard(), (Lines{"zone overlapBegin Ghost"}));
}

TEST_F(PhysicsEvents, StaticTriggerMovedByCodeFindsTheBodyItIsMovedOnto) {
    loadInline(R"({"objects": [
        {"name": "Ground", "position": [0, -0.5],
         "components": [{"type": "BoxArea", "size": [20, 1]}]},
        {"name": "Crate", "position": [0, 0.5], "components": [
            {"type": "Body"}, {"type": "BoxArea"}, {"type": "Listener", "label": "crate"}]},
        {"name": "Beam", "position": [6, 0.5], "components": [
            {"type": "BoxArea", "size": [0.5, 3], "isTrigger": true}]}]})");
    seconds(2);  // long enough for a body that may sleep to fall asleep
    heard();
    object("Beam").transform.setPosition({0.2f, 0.5f, 0});
    step();
    EXPECT_EQ(heard(), Lines{"crate overlapBegin Beam"}) << "the crate is awake";
    object("Beam").transform.setPosition({-6, 0.5f, 0});
    step();
    step();
    EXPECT_EQ(heard(), Lines{"crate overlapEnd Beam"});
}

TEST_F(PhysicsEvents, DisablingAnAreaEndsItsOverlapsAndContacts) {
    loadInline(R"({"objects": [
        {"name": "Ground", "position": [0, -0.5],
         "components": [{"type": "BoxArea", "size": [20, 1]}]},
        {"name": "Zone", "position": [0, 0.5], "components": [
            {"type": "CircleArea", "radius": 2, "isTrigger": true},
            {"type": "Listener", "label": "zone"}]},
        {"name": "Crate", "position": [0, 0.5], "components": [
            {"type": "Body"}, {"type": "BoxArea"}, {"type": "Listener", "label": "crate"}]}]})");
    seconds(0.5);
    EXPECT_EQ(heardSorted(), (Lines{"crate contactBegin Ground", "crate overlapBegin Zone",
                                    "zone overlapBegin Crate"}));
    auto* zone = object("Zone").getComponent<engine::CircleArea>();

    // The disabled area's object still hears the end: its listener is enabled.
    zone->setEnabled(false);
    step();
    EXPECT_EQ(heardSorted(), (Lines{"crate overlapEnd Zone", "zone overlapEnd Crate"}));
    zone->setEnabled(true);
    step();
    EXPECT_EQ(heardSorted(), (Lines{"crate overlapBegin Zone", "zone overlapBegin Crate"}));

    // The crate's own area switched off: it no longer rests on the ground.
    object("Crate").getComponent<engine::BoxArea>()->setEnabled(false);
    seconds(0.5);
    EXPECT_LT(object("Crate").transform.position().y, -0.5f);
}

class PhysicsEventHandlers : public PhysicsEvents,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(PhysicsEventHandlers, AHandlerTakingAnAreaOutEndsThePairsCallsThere) {
    // The coin acts on its first overlap: its listener, after the actor, hears neither
    // the begin nor the end. The player hears of it only if Box2D put the player's side first,
    // and then hears the end too, unless the coin was removed. Another pair of the same
    // step goes on as usual.
    loadInline(std::string(R"({"objects": [
        {"name": "Coin", "components": [
            {"type": "CircleArea", "isTrigger": true},
            {"type": "ActOnOverlap", "action": ")") +
               GetParam() + R"("},
            {"type": "Listener", "label": "coin"}]},
        {"name": "Glow", "components": [{"type": "CircleArea", "radius": 3, "isTrigger": true},
                                        {"type": "Listener", "label": "glow"}]},
        {"name": "Player", "position": [0, 1.2], "components": [
            {"type": "Body", "gravityScale": 0, "velocity": [0, -3]},
            {"type": "BoxArea"}, {"type": "Listener", "label": "player"}]}]})");
    seconds(1.5);
    Lines all = heard();
    auto has = [&](const char* line) {
        return std::find(all.begin(), all.end(), line) != all.end();
    };
    EXPECT_FALSE(has("coin overlapBegin Player"));
    EXPECT_FALSE(has("coin overlapEnd Player"));
    bool removed = std::string(GetParam()) == "remove";
    EXPECT_EQ(has("player overlapEnd Coin"), has("player overlapBegin Coin") && !removed);
    EXPECT_TRUE(has("glow overlapBegin Player"));
    EXPECT_EQ(world->find("Coin") != nullptr, std::string(GetParam()) == "disableArea");
}

TEST_P(PhysicsEventHandlers, AHandlerTakingTheOtherAreaOutEndsThePairForWhoHeardIt) {
    // Whichever side Box2D puts first, each listener that heard the begin hears the end
    // (none once the coin is removed), and one that did not hear the begin hears no end.
    loadInline(std::string(R"({"objects": [
        {"name": "Coin", "components": [
            {"type": "CircleArea", "isTrigger": true}, {"type": "Listener", "label": "coin"}]},
        {"name": "Player", "position": [0, 1.2], "components": [
            {"type": "Body", "gravityScale": 0, "velocity": [0, -3]},
            {"type": "BoxArea"},
            {"type": "TakeOther", "action": ")") +
               GetParam() + R"("},
            {"type": "Listener", "label": "player"}]}]})");
    seconds(1.5);
    Lines all = heard();
    auto count = [&](const std::string& line) { return std::count(all.begin(), all.end(), line); };
    EXPECT_EQ(count("player overlapBegin Coin"), 1);
    EXPECT_EQ(count("player overlapEnd Coin"), std::string(GetParam()) == "remove" ? 0 : 1);
    EXPECT_EQ(count("coin overlapEnd Player"), count("coin overlapBegin Player"));
}

TEST_P(PhysicsEventHandlers, ATouchOfTheSameStepStillReachesTheSideLeftInTheWorld) {
    // Two collectors reach the coin in the same step; whichever is told first takes it
    // out. The other still hears that it touched the coin, and hears the end unless the
    // coin was removed; the coin hears nothing after it was taken out.
    loadInline(std::string(R"({"objects": [
        {"name": "Coin", "components": [
            {"type": "CircleArea", "isTrigger": true}, {"type": "Listener", "label": "coin"}]},
        {"name": "Left", "position": [-0.6, 1.2], "components": [
            {"type": "Body", "gravityScale": 0, "velocity": [0, -3]}, {"type": "BoxArea"},
            {"type": "TakeOther", "action": ")") +
               GetParam() + R"("}, {"type": "Listener", "label": "left"}]},
        {"name": "Right", "position": [0.6, 1.2], "components": [
            {"type": "Body", "gravityScale": 0, "velocity": [0, -3]}, {"type": "BoxArea"},
            {"type": "TakeOther", "action": ")" +
               GetParam() + R"("}, {"type": "Listener", "label": "right"}]}]})");
    seconds(1.5);
    Lines all = heard();
    auto count = [&](const std::string& line) { return std::count(all.begin(), all.end(), line); };
    const int ends = std::string(GetParam()) == "remove" ? 0 : 1;
    for (const char* side : {"left", "right"}) {
        EXPECT_EQ(count(std::string(side) + " overlapBegin Coin"), 1) << side;
        EXPECT_EQ(count(std::string(side) + " overlapEnd Coin"), ends) << side;
    }
    EXPECT_LE(count("coin overlapBegin Left") + count("coin overlapBegin Right"), 1);
    EXPECT_EQ(count("coin overlapEnd Left"), count("coin overlapBegin Left"));
    EXPECT_EQ(count("coin overlapEnd Right"), count("coin overlapBegin Right"));
}

INSTANTIATE_TEST_SUITE_P(PhysicsEvents, PhysicsEventHandlers,
                         ::testing::Values("remove", "hide", "disableArea"));

}  // namespace
