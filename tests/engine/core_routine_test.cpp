/*
 * Checks how coroutine routines advance with game time and frames, when they end, how stalls and
 * time scale affect fixed steps, and how the random source draws. Waiter components note the time
 * and frame of each step they reach, and the tests compare those marks after stepping the world.
 */
#include <vector>

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

// Records the game time and frame at which each step of its routines ran.
class Waiter : public engine::Component {
public:
    struct Mark {
        int step;
        double time;
        uint64_t frame;
    };
    std::vector<Mark> marks;

    void mark(int step) { marks.push_back({step, world().time().time, world().time().frameCount}); }

    // Leaves three marks: one at the start, one after the timed wait and one a frame later.
    engine::Routine waitSecondsThenFrame(float s) {
        mark(0);
        co_await engine::waitSeconds(s);
        mark(1);
        co_await engine::nextFrame();
        mark(2);
    }
    engine::Routine everyFrame() {
        // This loop has no end of its own, so the routine stops only when something outside ends
        // it.
        for (int i = 0;; ++i) {
            mark(i);
            co_await engine::nextFrame();
        }
    }
};

class Routines : public testsupport::WorldFixture {
protected:
    Routines() { registry.add<Waiter>("Waiter"); }
    Waiter& waiter(std::string_view path = "W") { return *object(path).getComponent<Waiter>(); }
};

TEST_F(Routines, RunsAtOnceToTheFirstWaitThenWaitsGameTime) {
    loadInline(R"({"objects": [{"name": "W", "components": [{"type": "Waiter"}]}]})");
    auto& w = waiter();
    w.startRoutine(w.waitSecondsThenFrame(0.5f));
    // The first mark is there before any frame has run, because startRoutine runs up to the first
    // wait.
    ASSERT_EQ(w.marks.size(), 1u);
    double start = w.marks[0].time;
    seconds(1.0);
    ASSERT_EQ(w.marks.size(), 3u);
    EXPECT_GE(w.marks[1].time - start, 0.5 - 1e-6);
    // The wait ends on the first frame at or after 0.5 s, so it may be late by less than one
    // frame.
    EXPECT_LT(w.marks[1].time - start, 0.5 + 1.0 / 60);
    EXPECT_EQ(w.marks[2].frame, w.marks[1].frame + 1);
    EXPECT_EQ(world->liveRoutines(), 0u);
}

TEST_F(Routines, TimeScaleZeroStopsTimedWaitsButNotFrameWaits) {
    loadInline(R"({"objects": [{"name": "W", "components": [{"type": "Waiter"}]},
                               {"name": "F", "components": [{"type": "Waiter"}]}]})");
    auto& timed = waiter("W");
    auto& framed = waiter("F");
    timed.startRoutine(timed.waitSecondsThenFrame(0.1f));
    framed.startRoutine(framed.everyFrame());
    world->time().timeScale = 0;
    frames(30);
    EXPECT_EQ(timed.marks.size(), 1u);
    // One mark at the start plus one for each of the 30 frames.
    EXPECT_EQ(framed.marks.size(), 31u);
    EXPECT_EQ(world->time().time, 0.0);

    world->time().timeScale = 1;
    seconds(0.2);
    EXPECT_EQ(timed.marks.size(), 3u);
}

TEST_F(Routines, EndWithTheirComponentHiddenOrRemovedOrStopped) {
    loadInline(R"({"objects": [{"name": "A", "components": [{"type": "Waiter"}]},
                               {"name": "B", "components": [{"type": "Waiter"}]},
                               {"name": "C", "components": [{"type": "Waiter"}]}]})");
    auto& a = waiter("A");
    auto& b = waiter("B");
    auto& c = waiter("C");
    for (Waiter* w : {&a, &b, &c}) w->startRoutine(w->everyFrame());
    frames(1);
    object("A").setActive(false);
    world->remove(object("B"));
    c.stopAllRoutines();
    frames(5);
    // One mark at the start and one from the single frame before the stop. B's marks are not read,
    // since B is destroyed by now; the live count covers it.
    EXPECT_EQ(a.marks.size(), 2u);
    EXPECT_EQ(c.marks.size(), 2u);
    EXPECT_EQ(world->liveRoutines(), 0u);

    // A routine cannot start on a hidden object.
    a.startRoutine(a.everyFrame());
    EXPECT_EQ(a.marks.size(), 2u);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(Routines, LongFramesAreCappedAndFixedStepsFollowScaledTime) {
    struct Counter : engine::Component {
        int fixed = 0;
        void onFixedStep() override { ++fixed; }
    };
    registry.add<Counter>("Counter");
    loadInline(R"({"objects": [{"name": "K", "components": [{"type": "Counter"}]}]})");
    auto& k = *object("K").getComponent<Counter>();
    world->step(5.0f);  // a stall: counts as 1/3 s
    // 1/3 s holds 16 whole steps of 0.02 s; the remaining 0.0133 s is carried over.
    EXPECT_EQ(k.fixed, 16);
    EXPECT_NEAR(world->time().time, 1.0 / 3, 1e-6);
    world->time().timeScale = 0.5f;
    k.fixed = 0;
    frames(60);
    // 60 frames at half speed are 0.5 s, or 25 steps of 0.02 s. The margin of 1 allows for carried
    // time.
    EXPECT_NEAR(k.fixed, 25, 1);
}

TEST(RandomSource, WholeRangesIncludeBothEndsAndSeedsRepeat) {
    // Queued values are handed out in place of random ones, so leftovers would spoil the draws
    // below.
    engine::Random::clearQueue();
    engine::Random::seed(7);
    bool sawMin = false, sawMax = false;
    std::vector<int> first;
    // With three possible values, 2000 draws make missing either end practically impossible.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        sawMin |= v == 1;
        sawMax |= v == 3;
        if (i < 20) first.push_back(v);
    }
    EXPECT_TRUE(sawMin && sawMax);
    engine::Random::seed(7);
    for (int v : first) EXPECT_EQ(engine::Random::range(1, 3), v);

    engine::Random::queue(150);
    engine::Random::queue(0.25);
    // Queued values come out in the order they went in.
    EXPECT_EQ(engine::Random::range(100, 199), 150);
    EXPECT_FLOAT_EQ(engine::Random::range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(engine::Random::queued(), 0u);
}

}  // namespace
