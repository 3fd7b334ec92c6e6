/*
 * Checks when and in what order the engine calls component hooks as objects are loaded, shown,
 * hidden, disabled, spawned and removed. Recorder components append each hook to the shared
 * g_calls list, and the fixture's takeCalls empties that list, so an expectation covers only what
 * happened since the previous drain. Tests therefore alternate an action or a few frames with a
 * takeCalls comparison. Later tests look at lookup, references and the per-type shown lists
 * instead of the call log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

// One list for all Recorder instances, so its order is the call order across objects and not just
// within one.
std::vector<std::string> g_calls;

// Writes each hook it receives as "<label>.<hook>".
class Recorder : public engine::Component {
public:
    std::string label;
    // Stays -1 until onStart runs, which keeps "never started" apart from "started and saw
    // nobody".
    int seenPeers = -1;

    void onCreated() override { record("created"); }
    void onStart() override {
        // Every object of the same load has run onCreated by now.
        seenPeers = 0;
        // Counts this object's own entry too, and works only while the created entries have not
        // yet been drained by takeCalls.
        for (auto& c : g_calls)
            if (c.ends_with(".created")) ++seenPeers;
        record("start");
    }
    void onFrame() override { record("frame"); }
    void onFixedStep() override { record("fixed"); }
    void onShown() override { record("shown"); }
    void onHidden() override { record("hidden"); }
    void onRemoved() override { record("removed"); }
    void record(const char* hook) { g_calls.push_back(label + "." + hook); }
};

// Hides its own object as soon as it is created (a panel that starts closed).
class HideSelfOnCreated : public engine::Component {
public:
    // Changes the active state from inside the hook, while the engine is still bringing up the
    // object and its children.
    void onCreated() override { gameObject().setActive(false); }
};

class Lifecycle : public testsupport::WorldFixture {
protected:
    // The list outlives each fixture, so it is emptied here to keep one test's calls out of the
    // next. The names registered are the ones the scene JSON uses as "type".
    Lifecycle() {
        g_calls.clear();
        registry.add<Recorder>("Recorder").field("label", &Recorder::label);
        registry.add<HideSelfOnCreated>("HideSelfOnCreated");
    }
    // The calls so far; fixed steps only when asked, since how many fall into a frame
    // depends on the time carried over from earlier frames.
    std::vector<std::string> takeCalls(bool withFixedSteps = false) {
        std::vector<std::string> out;
        // The exchange leaves g_calls empty and loops over the old contents, so a second call
        // straight away returns nothing.
        for (auto& c : std::exchange(g_calls, {}))
            if (withFixedSteps || !c.ends_with(".fixed")) out.push_back(c);
        return out;
    }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, CreatedThenStartBeforeFirstStepInFileOrder) {
    loadInline(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]})");
    // Created and shown come in pairs per object, while both starts wait until the whole file has
    // been created.
    EXPECT_EQ(takeCalls(),
              (Calls{"a.created", "a.shown", "b.created", "b.shown", "a.start", "b.start"}));
    // When a.start ran, the log already held a.created and b.created, hence 2.
    EXPECT_EQ(object("A").getComponent<Recorder>()->seenPeers, 2);

    // 1/50 s: exactly one fixed step, which comes before the per-frame calls.
    world->step(0.02f);
    EXPECT_EQ(takeCalls(true), (Calls{"a.fixed", "b.fixed", "a.frame", "b.frame"}));
}

TEST_F(Lifecycle, HiddenObjectIsCreatedAndStartedWhenFirstShown) {
    // Inner is not marked hidden itself; it stays silent because its parent is.
    loadInline(R"({"objects": [
        {"name": "Box", "shown": false, "components": [{"type": "Recorder", "label": "box"}],
         "children": [{"name": "Inner", "components": [{"type": "Recorder", "label": "inner"}]}]}]})");
    frames(3);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(world->find("Box"), nullptr);  // finding skips hidden objects

    // Box cannot be found by name while hidden, so it is taken by its position in the object list.
    world->objects().front()->setActive(true);
    // Created and shown run inside setActive itself, while start waits for the next frame.
    EXPECT_EQ(takeCalls(), (Calls{"box.created", "box.shown", "inner.created", "inner.shown"}));
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"box.start", "inner.start", "box.frame", "inner.frame"}));

    object("Box").setActive(false);
    // Hiding goes child first, the reverse of the order used for showing.
    EXPECT_EQ(takeCalls(), (Calls{"inner.hidden", "box.hidden"}));
    frames(2);
    EXPECT_TRUE(takeCalls().empty());

    world->objects().front()->setActive(true);  // shown again: no second created or start
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"box.shown", "inner.shown", "box.frame", "inner.frame"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoCallsUntilEnabled) {
    loadInline(R"({"objects": [{"name": "A", "components": [
        {"type": "Recorder", "label": "a", "enabled": false}]}]})");
    frames(2);
    // Created depends on the object being active, not on the component being enabled; shown and
    // start are held back.
    EXPECT_EQ(takeCalls(), (Calls{"a.created"}));
    object("A").getComponent<Recorder>()->setEnabled(true);
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"a.shown", "a.start", "a.frame"}));
}

TEST_F(Lifecycle, RemovedObjectGetsNoCallsFromTheMomentItWasAsked) {
    loadInline(R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "a"}],
                               "children": [{"name": "C", "components": [{"type": "Recorder", "label": "c"}]}]}]})");
    frames(1);
    takeCalls();
    // Both references are taken before the removal, because they must be seen to turn empty once
    // the objects are gone.
    engine::Ref<engine::GameObject> ref = &object("A");
    engine::Ref<Recorder> childRef = object("A/C").getComponent<Recorder>();
    world->remove(object("A"));
    // The hidden calls happen within remove, before another frame runs.
    EXPECT_EQ(takeCalls(), (Calls{"c.hidden", "a.hidden"}));
    EXPECT_TRUE(ref);  // still there until the end of the frame
    frames(1);
    // No a.frame or c.frame appears here, so the frame that finishes the removal no longer updates
    // either object. Removed goes parent first, unlike hidden.
    EXPECT_EQ(takeCalls(), (Calls{"a.removed", "c.removed"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
}

TEST_F(Lifecycle, DelayedRemovalTheEarliestRequestWins) {
    struct Case {
        float first, second, expectedGoneAt;
    } cases[] = {{2.0f, 1.0f, 1.0f}, {1.0f, 2.0f, 1.0f}, {1.0f, 0.0f, 0.0f}};
    // For {2, 1} the later request shortens the wait to 1 s; for {1, 2} it must not lengthen it;
    // for {1, 0} the object goes with the next frame.
    for (const auto& c : cases) {
        loadInline(R"({"objects": [{"name": "A"}]})");
        engine::Ref<engine::GameObject> a = &object("A");
        world->remove(*a, c.first);
        world->remove(*a, c.second);
        // Measuring from this moment keeps time that has already passed out of the result. The
        // loop below gives up after 5 s, so an object that is never removed fails the test instead
        // of hanging it.
        double askedAt = world->time().time;
        while (a && world->time().time - askedAt < 5) frames(1);
        // Removal happens at a frame's end, so even a delay of 0 measures as one frame. The margin
        // of 1.5 / 60, or 0.025 s, leaves room for that.
        EXPECT_NEAR(world->time().time - askedAt, c.expectedGoneAt, 1.5 / 60)
            << c.first << " then " << c.second;
    }
}

TEST_F(Lifecycle, SpawnedTemplateRunsCreatedAtOnceAndStartsBeforeItsFirstFrame) {
    writeTemplate("Thing", R"({"name": "Thing", "tag": "coin",
        "components": [{"type": "Recorder", "label": "t"}], "children": [{"name": "Part"}]})");
    loadInline(R"({"objects": []})");
    engine::GameObject* t = world->spawn("Thing", {3, 4, 0});
    ASSERT_NE(t, nullptr);
    // Both hooks have run by the time spawn returns; start is left to the next frame.
    EXPECT_EQ(takeCalls(), (Calls{"t.created", "t.shown"}));
    EXPECT_EQ(t->transform.position(), (engine::Vec3{3, 4, 0}));
    EXPECT_EQ(world->findWithTag("coin"), t);
    EXPECT_NE(world->find("Thing/Part"), nullptr);
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"t.start", "t.frame"}));

    // A template that cannot be read gives a null result and one logged error, not a half-built
    // object.
    EXPECT_EQ(world->spawn("Missing", {}), nullptr);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_TRUE(
        errors()[0].ends_with("templates/Missing.json: cannot be read: No such file or directory"))
        << errors()[0];
}

TEST_F(Lifecycle, FindingByNamePathAndTagSkipsHiddenObjects) {
    loadInline(R"({"objects": [
        {"name": "E", "tag": "danger", "shown": false},
        {"name": "E", "tag": "danger"},
        {"name": "Root", "children": [{"name": "Kid", "tag": "danger"}]}]})");
    std::vector<engine::GameObject*> dangers;
    world->findAllWithTag("danger", dangers);
    // Three objects carry the tag, but the first E is hidden, leaving the second E and Kid.
    EXPECT_EQ(dangers.size(), 2u);
    // Two objects share this name and the hidden one comes first, so lookup has to pass over it to
    // reach the second.
    EXPECT_TRUE(object("E").activeSelf());
    EXPECT_EQ(object("Root/Kid").name, "Kid");
    // A bare name also finds a nested object; the full path is not required.
    EXPECT_EQ(object("Kid").name, "Kid");
    EXPECT_EQ(world->find("Root/Nobody"), nullptr);
}

TEST_F(Lifecycle, ObjectHiddenByItsOwnOnCreatedKeepsItsChildrenHidden) {
    loadInline(R"({"objects": [
        {"name": "Panel", "components": [{"type": "HideSelfOnCreated"}],
         "children": [{"name": "Label", "components": [{"type": "Recorder", "label": "label"}]}]}]})");
    // Label is hidden through its parent and out of reach of find, so it is taken as the last
    // entry of the list.
    engine::GameObject& label = *world->objects().back();
    ASSERT_EQ(label.name, "Label");
    EXPECT_FALSE(label.activeInHierarchy());
    frames(2);
    EXPECT_TRUE(takeCalls().empty());

    // Panel's onCreated does not run a second time, so it stays open now and Label gets its first
    // hooks.
    world->objects().front()->setActive(true);
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"label.created", "label.shown", "label.start", "label.frame"}));
}

// A child given to an object that is already on its way out (spawned under it, made
// under it, or moved under it in the same frame) goes with it, and never outlives it.
TEST_F(Lifecycle, ChildAddedToAnObjectBeingRemovedGoesWithIt) {
    writeTemplate("Spark", R"({"name": "Spark",
        "components": [{"type": "Recorder", "label": "spark"}]})");
    makeWorld();
    for (const char* how : {"spawn", "create", "reparent"}) {
        SCOPED_TRACE(how);
        loadInline(R"({"objects": [{"name": "Enemy"}, {"name": "Other"}]})");
        engine::GameObject& enemy = object("Enemy");
        // The object lives on until the frame ends, so the enemy reference can still be used as a
        // parent below.
        world->remove(enemy);
        engine::Ref<engine::GameObject> child;
        if (std::string(how) == "spawn") child = world->spawn("Spark", {1, 2, 0}, {}, &enemy);
        if (std::string(how) == "create") child = &world->createObject("Made", &enemy);
        if (std::string(how) == "reparent") {
            child = &object("Other");
            child->setParent(&enemy);
        }
        // The child must exist first, otherwise the check after the frame would pass without
        // showing anything.
        ASSERT_TRUE(child);
        frames(1);
        EXPECT_FALSE(child) << "the child outlived its removed parent";
        frames(1);
        takeCalls();
    }
}

// The per-type lists follow every way a component stops or starts counting as shown,
// and keep creation order whatever order things were shown in.
TEST_F(Lifecycle, ShownListsFollowHidingDisablingAndRemovalInCreationOrder) {
    loadInline(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "B", "components": [{"type": "Recorder", "label": "b"}]},
        {"name": "C", "shown": false, "components": [{"type": "Recorder", "label": "c"}]}]})");
    // Joins the labels in list order, so one string checks both membership and order.
    auto shown = [&] {
        std::string labels;
        for (const Recorder* r : world->shown<Recorder>()) labels += r->label;
        return labels;
    };
    EXPECT_EQ(shown(), "ab");
    engine::GameObject& a = object("A");
    a.setActive(false);
    EXPECT_EQ(shown(), "b");
    world->objects()[2]->setActive(true);  // C, first shown now, still counts after B
    a.setActive(true);
    // A was shown last but was created first, so it returns to the front instead of the end.
    EXPECT_EQ(shown(), "abc");
    object("B").getComponent<Recorder>()->setEnabled(false);
    EXPECT_EQ(shown(), "ac");
    world->remove(object("C"));
    // C leaves the list as soon as removal is asked for, although no frame has run.
    EXPECT_EQ(shown(), "a");
    a.addComponent<Recorder>().label = "d";  // added later: after every earlier one
    object("B").getComponent<Recorder>()->setEnabled(true);
    // B comes back between A and the newer D, because enabling restores its old place.
    EXPECT_EQ(shown(), "abd");
    takeCalls();
}

}  // namespace
