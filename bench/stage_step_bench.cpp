// Every stage's fixed physics step against the raw Box2D step of the same bodies.
//
// A stage is a demo in assets/demos named after a scene of assets/scenes, case aside,
// as bench/stage_table finds them. Each is loaded from its shipped scene and its demo
// played as the timedemo plays it (seed 1, a scratch data folder) to a few points: a
// quarter, half and three quarters of the way, and the frame with the most bodies in
// the world. At each point, in 7 rounds, the world's bodies and fixtures are copied
// with their states into a raw b2World (bench/raw_box2d_copy.h), which steps twice to
// make its contacts; then both step in interleaved batches (each side's median batch):
//  - engine: Physics::fixedStep, what a fixed step does for physics: the poses code
//    gave objects pushed to Box2D, every area checked for changes, the Box2D step with
//    the engine's layer filter and contact listener, poses pulled back into the
//    transforms, and the step's events delivered (the game's handlers included). The
//    components' onFixedStep is the game's own and not counted;
//  - raw: b2World::Step with the same iterations, the layer matrix as filter bits.
//
// Counters: step_vs_box2d, the highest of the points' ratios (each the median of its
// rounds' ratios: the stage's worst moment); median_point, the median of the points'
// ratios; engine_us, box2d_us and bodies at the busiest point. engine_only is
// step_vs_box2d measured again at each point once every component but the areas and
// bodies is disabled: the engine's own share, without the game's handlers (a shot
// bursting, a coin collected, what they spawn), which stage_table's column includes.
//
//   build/default/bench/stage_step_bench [--short] [Google Benchmark flags]
//
// --short plays only the first 20 s of each demo (bench/stage_table --short).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/area.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/services/services.h"
#include "engine/services/temporary_directory.h"
#include "engine/ui/input_script.h"
#include "game/class_values.h"
#include "game_registry.h"
#include "median_micros.h"
#include "raw_box2d_copy.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60;
constexpr long kShortFrames = 1200;

struct Stage {
    std::string scene;
    fs::path demo;
};

// Snack2 before Snack10: the name's letters, then its number.
bool playOrder(const std::string& a, const std::string& b) {
    auto split = [](const std::string& s) {
        size_t digits = s.find_last_not_of("0123456789") + 1;
        std::string stem = s.substr(0, digits);
        for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        long number = digits < s.size() ? std::stol(s.substr(digits)) : -1;
        return std::pair(stem, number);
    };
    return split(a) < split(b);
}

std::vector<Stage> stages(const fs::path& assets) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::vector<std::string> scenes;
    for (const auto& e : fs::directory_iterator(assets / "scenes"))
        if (e.path().extension() == ".json") scenes.push_back(e.path().stem().string());
    std::vector<Stage> out;
    for (const auto& e : fs::directory_iterator(assets / "demos")) {
        if (e.path().extension() != ".txt") continue;
        const std::string base = lower(e.path().stem().string());
        for (const std::string& scene : scenes)
            if (lower(scene) == base) out.push_back({scene, e.path()});
    }
    std::sort(out.begin(), out.end(),
              [](const Stage& a, const Stage& b) { return playOrder(a.scene, b.scene); });
    return out;
}

// One play of a stage's demo from its start, in a world and data folder of its own.
class StagePlay {
public:
    StagePlay(const bench::GameTypes& types, const engine::Project& project, const Stage& stage)
        : script_(engine::InputScript::load(stage.demo)), scene_(stage.scene) {
        game::resetClassValues();
        engine::Random::clearQueue();
        engine::Random::seed(1);
        world_ = std::make_unique<engine::World>(types.registry, project);
        world_->services().setDataDir(scratch_.path());
        world_->services().setScreenSize(1280, 720);
        loaded_ = world_->loadSceneNow(stage.scene);
        world_->setFrameStartHook([this](engine::World& w) { script_.apply(w); });
    }
    ~StagePlay() {
        world_->setFrameStartHook({});
        world_->services().finishWrites();
        world_.reset();
    }
    StagePlay(const StagePlay&) = delete;
    StagePlay& operator=(const StagePlay&) = delete;

    bool loaded() const { return loaded_; }
    // The timedemo's length: up to the frame of the last event.
    long demoFrames() const { return static_cast<long>(script_.events().back().time / kFrame) + 2; }
    // Plays on to `frame`; false once the stage is over (its exit loaded another scene).
    bool playTo(long frame) {
        for (; played_ < frame; ++played_) {
            world_->step(kFrame);
            if (world_->sceneName() != scene_) return false;
        }
        return true;
    }
    long played() const { return played_; }
    engine::World& world() { return *world_; }

private:
    engine::TemporaryDirectory scratch_{"platformer-stepbench-"};
    engine::InputScript script_;
    std::string scene_;
    std::unique_ptr<engine::World> world_;
    bool loaded_ = false;
    long played_ = 0;
};

int enabledBodies(b2World& w) {
    int n = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) n += b->IsEnabled() ? 1 : 0;
    return n;
}

struct PointResult {
    double ratio = 0;  // the median of the rounds' ratios
    double engineUs = 0, box2dUs = 0;
    int bodies = 0;
};

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

bool measure(engine::World& world, PointResult& out, std::string& error) {
    constexpr int kRounds = 7, kBatches = 5, kStepsPerBatch = 3, kSettleSteps = 2;
    constexpr float kStep = engine::Time::kFixedStep;
    engine::Physics& physics = world.physics();
    out.bodies = enabledBodies(physics.box2d());
    std::vector<double> ratios, engineUs, box2dUs;
    for (int round = 0; round < kRounds; ++round) {
        // Afresh each round: what the engine's step removed or added meanwhile (a shot
        // that burst, an effect) is gone or there in the copy too.
        std::unique_ptr<b2World> raw = bench::rawCopy(physics.box2d(), world.project(), error);
        if (!raw) return false;
        auto rawStep = [&] {
            raw->Step(kStep, engine::Physics::kVelocityIterations,
                      engine::Physics::kPositionIterations);
        };
        for (int i = 0; i < kSettleSteps; ++i) rawStep();
        engineUs.push_back(
            medianMicros([&] { physics.fixedStep(kStep); }, kBatches, kStepsPerBatch));
        box2dUs.push_back(medianMicros(rawStep, kBatches, kStepsPerBatch));
        ratios.push_back(engineUs.back() / box2dUs.back());
    }
    out.ratio = median(ratios);
    out.engineUs = median(engineUs);
    out.box2dUs = median(box2dUs);
    return true;
}

// Every component but the areas and bodies stops hearing the step's events.
void silenceTheGame(engine::World& world) {
    const std::vector<engine::Component*> all = world.components();  // hooks may add more
    for (engine::Component* c : all)
        if (!dynamic_cast<engine::Area*>(c) && !dynamic_cast<engine::Body*>(c))
            c->setEnabled(false);
}

void BM_StepVsBox2D(benchmark::State& state, const Stage& stage, long window) {
    static const bench::GameTypes types;
    static const engine::Project project = engine::Project::load(GAME_ASSETS_DIR);
    for (auto _ : state) {
        // Where the points fall: the demo's length, and its busiest frame.
        long frames = 0, busiest = 0;
        {
            StagePlay scan(types, project, stage);
            if (!scan.loaded()) {
                state.SkipWithError(scan.world().lastError().c_str());
                return;
            }
            frames = std::min(window, scan.demoFrames());
            int most = -1;
            while (scan.played() < frames && scan.playTo(scan.played() + 1)) {
                int bodies = enabledBodies(scan.world().physics().box2d());
                if (bodies > most) {
                    most = bodies;
                    busiest = scan.played();
                }
            }
            frames = scan.played();
        }
        std::vector<long> points{frames / 4, frames / 2, frames * 3 / 4, busiest};
        std::sort(points.begin(), points.end());
        points.erase(std::unique(points.begin(), points.end()), points.end());

        std::vector<double> ratios, engineOnly;
        PointResult busy;
        for (long point : points) {
            StagePlay play(types, project, stage);
            if (!play.playTo(point)) continue;
            PointResult r;
            std::string error;
            if (!measure(play.world(), r, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            ratios.push_back(r.ratio);
            if (point == busiest) busy = r;
            silenceTheGame(play.world());
            if (!measure(play.world(), r, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            engineOnly.push_back(r.ratio);
        }
        if (ratios.empty()) {
            state.SkipWithError("the stage ended before its first point");
            return;
        }
        state.counters["step_vs_box2d"] = *std::max_element(ratios.begin(), ratios.end());
        state.counters["median_point"] = median(ratios);
        state.counters["engine_only"] = *std::max_element(engineOnly.begin(), engineOnly.end());
        state.counters["engine_us"] = busy.engineUs;
        state.counters["box2d_us"] = busy.box2dUs;
        state.counters["bodies"] = busy.bodies;
    }
}

}  // namespace

int main(int argc, char** argv) {
    long window = 1L << 30;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--short") {
            window = kShortFrames;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    static const std::vector<Stage> all = stages(GAME_ASSETS_DIR);
    for (const Stage& stage : all)
        benchmark::RegisterBenchmark(("StepVsBox2D/" + stage.scene).c_str(), BM_StepVsBox2D, stage,
                                     window)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
