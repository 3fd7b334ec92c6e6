// The wave spawner's cycle and log, and platforms taking turns.
#include <gtest/gtest.h>

#include "enemies_fixture.h"
#include "engine/core/log.h"
#include "game/enemies/WaveSpawner.h"

namespace {

using game::WaveSpawner;

// Holds no state of its own: the tests load a stage from the shared fixture, run it by game time,
// and judge the components by what they log and which objects they show.
class Spawners : public testsupport::EnemiesFixture {
protected:
    // Runs fixed steps until `until` seconds, noting the game time of each log line.
    std::vector<std::pair<double, std::string>> logUntil(double until) {
        // Each pair is the game time after a step and the text of one line that step wrote, in the
        // order of writing.
        std::vector<std::pair<double, std::string>> out;
        // Counting starts behind the lines already there, so what was logged while the stage
        // loaded stays out of the result.
        size_t seen = engine::Log::lines().size();
        // The small margin absorbs rounding in the summed step times: a clock a hair below `until`
        // would otherwise run one step more.
        while (world->time().time < until - 1e-6) {
            // One step at a time, because every line found after it gets the same time; larger
            // strides would blur the waits being measured.
            steps(1);
            const auto& lines = engine::Log::lines();
            for (; seen < lines.size(); ++seen)
                out.emplace_back(world->time().time, lines[seen].text);
        }
        return out;
    }
    // Compares whole lines, so "Spawning Wave: One" does not match a longer line that contains it.
    // The times come out in rising order, as the log has them.
    static std::vector<double> timesOf(const std::vector<std::pair<double, std::string>>& log,
                                       const std::string& text) {
        std::vector<double> t;
        for (const auto& [when, line] : log)
            if (line == text) t.push_back(when);
        return t;
    }
};

// Begins with a comma and ends without one, since it is spliced into an object list; a test adds
// its own objects behind a further comma.
constexpr const char* kPoints = R"(,
    {"name": "Left", "position": [-30, 10]}, {"name": "Right", "position": [30, 10]})";

TEST_F(Spawners, TwoWavesComeAfterTheirPausesWithEnemiesHalfASecondApartAndLoop) {
    loadStage({0, -15}, std::string(kPoints) + R"(,
    {"name": "Spawner", "components": [{"type": "WaveSpawner", "timeBetweenWaves": 5,
        "spawnPoints": ["@Left", "@Right"],
        "waves": [{"name": "One", "enemy": "#Enemy_Orb", "count": 3, "rate": 2},
                  {"name": "Two", "enemy": "#Enemy_Turret", "count": 3, "rate": 2}]}]})");
    const auto log = logUntil(22);
    // A routine's wait ends in the first frame at or after its due time, so each wait
    // may run a step or two over.
    constexpr double kSlack = 0.061;
    const auto one = timesOf(log, "Spawning Wave: One");
    const auto two = timesOf(log, "Spawning Wave: Two");
    const auto orbs = timesOf(log, "Spawning Enemy: Enemy_Orb");
    const auto done = timesOf(log, "Wave Completed!");
    const auto looping = timesOf(log, "ALL WAVES COMPLETE! Looping...");
    // The sizes are asserted, not just expected, because the lines below index into these lists.
    ASSERT_EQ(one.size(), 2u);
    ASSERT_EQ(two.size(), 1u);
    ASSERT_EQ(orbs.size(), 6u);
    ASSERT_GE(done.size(), 2u);
    ASSERT_EQ(looping.size(), 1u);
    EXPECT_NEAR(one[0], 5, kSlack);
    EXPECT_NEAR(orbs[0], one[0], 1e-9);
    EXPECT_NEAR(orbs[1] - orbs[0], 0.5, kSlack);
    EXPECT_NEAR(orbs[2] - orbs[1], 0.5, kSlack);
    // The wave ends a full interval after its last enemy, so three enemies at rate 2 take 3 * 0.5
    // = 1.5 s. Three waits may each run over, hence three times the slack.
    EXPECT_NEAR(done[0] - one[0], 1.5, 3 * kSlack);
    EXPECT_NEAR(two[0] - done[0], 5, kSlack);
    EXPECT_NEAR(done[1] - two[0], 1.5, 3 * kSlack);
    // Exact equality holds because both lines are written in the same step and so carry the same
    // time.
    EXPECT_EQ(looping[0], done[1]);
    EXPECT_NEAR(one[1] - done[1], 5, kSlack);
    EXPECT_EQ(count("Enemy_Turret"), 3);
    EXPECT_TRUE(errors().empty());
}

TEST_F(Spawners, AnEmptyWaveCompletesAtOnce) {
    loadStage({0, -15}, std::string(kPoints) + R"(,
    {"name": "Spawner", "components": [{"type": "WaveSpawner", "timeBetweenWaves": 1,
        "spawnPoints": ["@Left"],
        "waves": [{"name": "None", "enemy": "#Enemy_Orb", "count": 0, "rate": 2}]}]})");
    const auto log = logUntil(1.5);
    const auto started = timesOf(log, "Spawning Wave: None");
    const auto done = timesOf(log, "Wave Completed!");
    ASSERT_EQ(started.size(), 1u);
    ASSERT_EQ(done.size(), 1u);
    // Different times mean different steps: completion follows the start by 0.02 s, with no spawn
    // interval in between.
    EXPECT_NEAR(done[0] - started[0], 0.02, 1e-3);
    EXPECT_EQ(count("Enemy_Orb"), 0);
}

TEST_F(Spawners, WithoutSpawnPointsOrWavesADueWaveSendsNothingAndIsReportedOnce) {
    struct Case {
        const char* fields;
        const char* error;
    } cases[] = {
        {R"("waves": [{"name": "W", "enemy": "#Enemy_Orb", "count": 2, "rate": 1}])",
         "No spawn points referenced."},
        {R"("spawnPoints": ["@Left"], "waves": [])",
         "WaveSpawner on \"Spawner\": a wave is due but there are no waves to send"},
    };
    for (const auto& c : cases) {
        loadStage({0, -15}, std::string(kPoints) +
                                R"(,{"name": "Spawner", "components": [{"type": "WaveSpawner",
                                "timeBetweenWaves": 0.5, )" +
                                c.fields + "}]}");
        // With a pause of 0.5 s a wave would be due several times over in 4 s, which gives a
        // repeated report the chance to show.
        logUntil(4);
        EXPECT_EQ(count("Enemy_Orb"), 0) << c.error;
        // Errors from the start and from the run are joined, so the report may come at either
        // time, but a second copy in either list fails the comparison.
        std::vector<std::string> reported = startErrors;
        for (const std::string& e : errors()) reported.push_back(e);
        EXPECT_EQ(reported, std::vector<std::string>{c.error}) << c.error;
        auto* s = object("Spawner").getComponent<WaveSpawner>();
        EXPECT_EQ(s->State(), WaveSpawner::SpawnState::COUNTING) << c.error;
    }
}

TEST_F(Spawners, ABadWaveInTheSceneIsRefusedWithItsPlace) {
    struct Case {
        const char* wave;
        const char* message;
    } cases[] = {
        {R"({"name": "W", "count": "many"})", "waves[0].count: expected a whole number"},
        {R"({"name": "W", "count": 3, "rate": 0})", "waves[0]: a wave with enemies needs a rate"},
        {R"({"name": "W", "size": 3})", "waves[0].size: a wave has no field"},
    };
    for (const auto& c : cases) {
        // Every case gets its own world, so an error from the case before cannot satisfy the
        // search below.
        makeShippedWorld();
        EXPECT_FALSE(world->loadSceneText(
            std::string(R"({"objects": [{"name": "S", "components": [{"type": "WaveSpawner",
                "waves": [)") +
            c.wave + "]}]}]}"));
        EXPECT_NE(world->lastError().find(c.message), std::string::npos) << world->lastError();
    }
}

// With a cycle of 2 s, P1 has 0 to 2, P2 2 to 4 and P3 4 to 6, then P1 begins again at 6. The
// samples fall in the middle of a turn, a second away from any switch, so a step of delay does not
// matter.
TEST_F(Spawners, PlatformsTakeTurnsInListOrder) {
    loadStage({0, -15}, R"(,
    {"name": "P1"}, {"name": "P2", "shown": false}, {"name": "P3", "shown": false},
    {"name": "Manager", "components": [{"type": "PlatformManager", "cycleTime": 2,
        "platforms": ["@P1", "@P2", "@P3"]}]})");
    const std::vector<std::pair<double, const char*>> expected = {{1, "P1"}, {3, "P2"}, {5, "P3"},
                                                                  {7, "P1"}, {9, "P2"}, {13, "P1"}};
    for (const auto& [at, shownOne] : expected) {
        // seconds() takes a duration; working it out from the clock each time keeps small overruns
        // from adding up.
        seconds(at - world->time().time);
        for (const char* p : {"P1", "P2", "P3"})
            EXPECT_EQ(named(p).activeSelf(), std::string(p) == shownOne) << at << " " << p;
    }
}

// With nobody to hand over to, the platform is shown from 0 to 1, hidden from 1 to 2 and shown
// again from 2, so the samples again fall mid-phase.
TEST_F(Spawners, ASinglePlatformBlinksForItsCycleTime) {
    loadStage({0, -15}, R"(,
    {"name": "P1"},
    {"name": "Manager", "components": [{"type": "PlatformManager", "cycleTime": 1,
        "platforms": ["@P1"]}]})");
    for (auto [at, shown] :
         std::vector<std::pair<double, bool>>{{0.5, true}, {1.5, false}, {2.5, true}}) {
        seconds(at - world->time().time);
        EXPECT_EQ(named("P1").activeSelf(), shown) << at;
    }
}

}  // namespace
