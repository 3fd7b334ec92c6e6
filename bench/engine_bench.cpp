// The engine's frame: 1,000 per-frame components, and 200 bodies with 50 triggers
// compared against the raw Box2D step of the same bodies, with heap allocations per
// steady-state frame counted.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "median_micros.h"
#include "support/alloc_counter.h"

namespace {

// Two benchmarks step an engine world loaded from scene text built here and count heap allocations
// over the timed loop. The first fills its world with Bobber, which adds the frame's delta to a
// counter and writes it to its local y, so every object's transform is rewritten each frame. The
// second takes its positions from small index functions that RawWorld also calls, so both worlds
// start from the same layout. Both warm up before counting, and the ratio rounds run only once the
// allocation count is closed.
class Bobber : public engine::Component {
public:
    float phase = 0;
    void onFrame() override {
        phase += world().time().deltaTime;
        engine::Vec3 p = transform().localPosition();
        p.y = phase;
        transform().setLocalPosition(p);
    }
};

// A comma goes before each object but the first, as JSON allows none at the start of an array; n =
// 0 gives an empty list.
std::string componentsScene(int n) {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < n; ++i) {
        if (i) s += ",";
        s += R"({"name": "B)" + std::to_string(i) + R"(", "components": [{"type": "Bobber"}]})";
    }
    return s + "]}";
}

void BM_PerFrameComponents(benchmark::State& state) {
    engine::TypeRegistry reg;
    engine::registerEngineTypes(reg);
    // The scene text names the component by this string, so it has to be registered before the
    // scene is loaded.
    reg.add<Bobber>("Bobber");
    engine::World world(reg, engine::Project{});
    if (!world.loadSceneText(componentsScene(1000))) state.SkipWithError(world.lastError().c_str());
    // Ten frames before the counter is read keep one-time start-up work out of the per-frame
    // figure.
    for (int i = 0; i < 10; ++i) world.step(1.0f / 60);
    uint64_t allocsBefore = testsupport::allocations();
    for (auto _ : state) world.step(1.0f / 60);
    state.counters["allocs_per_frame"] =
        static_cast<double>(testsupport::allocations() - allocsBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_PerFrameComponents)->Unit(benchmark::kMicrosecond);

// The physics layout: ground and walls, 100 resting boxes in rows, 100 balls rolling
// back and forth across 50 triggers.
constexpr int kBoxes = 100, kBalls = 100, kTriggers = 50;
constexpr float kHalfWidth = 60;

// Fifty columns two units apart: boxes 0 and 50 share x = -50, and box 49 stands at x = 48.
float boxX(int i) { return -50.0f + static_cast<float>(i % 50) * 2.0f; }
// Boxes 0 to 49 start at y = 0.5 and the rest at 1.5. Half a box is 0.45, so the lower row begins
// 0.05 above the ground's top at y = 0, a gap the settling frames close.
float boxY(int i) { return 0.5f + static_cast<float>(i / 50) * 1.0f; }
// Steps of 1.1 against a diameter of 0.8 leave 0.3 between balls, so none overlap at the start.
// They span -55 to 53.9, within the walls' inner faces at -60 and 60.
float ballX(int i) { return -55.0f + static_cast<float>(i) * 1.1f; }
float ballVx(int i) { return i % 2 ? 4.0f : -4.0f; }
float triggerX(int i) { return -49.0f + static_cast<float>(i) * 2.0f; }

// Sizes here are full widths and heights, while RawWorld gives Box2D half extents: the ground's
// 140 by 1 becomes 70 and 0.5. Change both together, or the ratio compares different worlds.
std::string physicsScene() {
    std::string s = R"({"objects": [
      {"name": "Ground", "position": [0, -0.5], "components": [{"type": "BoxArea", "size": [140, 1]}]},
      {"name": "WallL", "position": [-60.5, 5], "components": [{"type": "BoxArea", "size": [1, 12]}]},
      {"name": "WallR", "position": [60.5, 5], "components": [{"type": "BoxArea", "size": [1, 12]}]})";
    for (int i = 0; i < kBoxes; ++i)
        s += R"(,{"name": "Box", "position": [)" + std::to_string(boxX(i)) + "," +
             std::to_string(boxY(i)) +
             R"(], "components": [{"type": "Body"}, {"type": "BoxArea", "size": [0.9, 0.9]}]})";
    for (int i = 0; i < kBalls; ++i)
        s += R"(,{"name": "Ball", "position": [)" + std::to_string(ballX(i)) +
             R"(, 3.5], "components": [)" + R"({"type": "Body", "velocity": [)" +
             std::to_string(ballVx(i)) + R"(, 0]}, {"type": "CircleArea", "radius": 0.4}]})";
    for (int i = 0; i < kTriggers; ++i)
        s += R"(,{"name": "Trigger", "position": [)" + std::to_string(triggerX(i)) +
             R"(, 3.5], "components": [{"type": "BoxArea", "size": [0.5, 2], "isTrigger": true}]})";
    return s + "]}";
}

// The same world built straight on Box2D.
struct RawWorld {
    b2World world{b2Vec2(0, -9.81f)};
    // Makes the raw step pay for a callback at each begin and end of contact, triggers included.
    struct Listener : b2ContactListener {
        int events = 0;
        void BeginContact(b2Contact*) override { ++events; }
        void EndContact(b2Contact*) override { ++events; }
    } listener;

    RawWorld() {
        // Box2D keeps the pointer, not a copy; the listener sits beside the world in the same
        // object, so it is there for every step.
        world.SetContactListener(&listener);
        auto staticBox = [&](float x, float y, float hw, float hh, bool sensor) {
            b2BodyDef bd;
            bd.position.Set(x, y);
            b2PolygonShape shape;
            shape.SetAsBox(hw, hh);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.isSensor = sensor;
            world.CreateBody(&bd)->CreateFixture(&fd);
        };
        staticBox(0, -0.5f, 70, 0.5f, false);
        staticBox(-60.5f, 5, 0.5f, 6, false);
        staticBox(60.5f, 5, 0.5f, 6, false);
        for (int i = 0; i < kTriggers; ++i) staticBox(triggerX(i), 3.5f, 0.25f, 1, true);
        // One index covers both kinds: 0 to 99 are boxes, and from 100 on kBoxes is subtracted, so
        // i = 100 is ball 0.
        for (int i = 0; i < kBoxes + kBalls; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            // Resting boxes would otherwise fall asleep and drop out of the solver, making the raw
            // step cheaper as the run goes on.
            bd.allowSleep = false;
            bool ball = i >= kBoxes;
            bd.position = ball ? b2Vec2(ballX(i - kBoxes), 3.5f) : b2Vec2(boxX(i), boxY(i));
            if (ball) bd.linearVelocity.Set(ballVx(i - kBoxes), 0);
            b2Body* body = world.CreateBody(&bd);
            b2PolygonShape box;
            box.SetAsBox(0.45f, 0.45f);
            b2CircleShape circle;
            circle.m_radius = 0.4f;
            b2FixtureDef fd;
            // Both shapes are locals of this pass; that works because CreateFixture clones the one
            // it is given.
            fd.shape = ball ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&box);
            fd.density = 1;
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
        }
    }
    void step() { world.Step(engine::Time::kFixedStep, 8, 3); }
};

void BM_PhysicsFrame(benchmark::State& state) {
    engine::Log::setSink({});
    engine::TypeRegistry reg;
    engine::registerEngineTypes(reg);
    engine::World world(reg, engine::Project{});
    if (!world.loadSceneText(physicsScene())) {
        state.SkipWithError(world.lastError().c_str());
        return;
    }
    RawWorld raw;
    // Let both settle into their steady state (boxes resting, balls rolling).
    for (int i = 0; i < 120; ++i) {
        world.step(engine::Time::kFixedStep);
        raw.step();
    }
    // One frame of 0.02 s holds exactly one fixed step.
    uint64_t allocsBefore = testsupport::allocations();
    for (auto _ : state) world.step(engine::Time::kFixedStep);
    // Taken before the ratio rounds, whose vectors allocate and would be charged to the engine's
    // frames.
    uint64_t allocs = testsupport::allocations() - allocsBefore;

    // Engine against raw Box2D, interleaved batches in the same run so that machine
    // noise falls on both alike.
    std::vector<double> ratios;
    // Each round times 5 batches of 20 steps per side, so both worlds advance 100 steps a round.
    for (int round = 0; round < 7; ++round) {
        double engineUs = medianMicros([&] { world.step(engine::Time::kFixedStep); }, 5, 20);
        double rawUs = medianMicros([&] { raw.step(); }, 5, 20);
        ratios.push_back(engineUs / rawUs);
    }
    // Puts the fourth smallest of seven ratios at index 3, the median, so a single disturbed round
    // cannot set the result.
    std::nth_element(ratios.begin(), ratios.begin() + 3, ratios.end());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.counters["ratio_vs_raw_box2d"] = ratios[3];
}
BENCHMARK(BM_PhysicsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
