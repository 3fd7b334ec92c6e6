// The soak: every scene of the build list in turn, played by a random hand from a seed
// (the stick, every on-screen control held and let go by a finger, every shown button
// tapped at its middle, which covers pause and resume, and reloads of the scene), with
// no error line and nothing that keeps growing across reloads. The frames are a fixed
// budget shared by however many scenes the build list has; SOAK_FRAMES and SOAK_SEED
// change them (scripts/soak runs a long one).
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/touch_button.h"
#include "support/build_list.h"
#include "support/shipped_scene.h"

namespace {

long envOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// What a scene holds right after a load: a leak across loads shows as one that grows.
struct Census {
    size_t objects = 0, components = 0, bodies = 0, routines = 0;
    bool operator>(const Census& o) const {
        return objects > o.objects || components > o.components || bodies > o.bodies ||
               routines > o.routines;
    }
};

std::ostream& operator<<(std::ostream& out, const Census& c) {
    return out << c.objects << " objects, " << c.components << " components, " << c.bodies
               << " bodies, " << c.routines << " routines";
}

class Soak : public testsupport::ShippedScene {
protected:
    Census census() const {
        Census c;
        for (const auto& o : world->objects()) {
            if (o->removed()) continue;
            ++c.objects;
            for (const auto& comp : o->components()) c.components += comp->removed() ? 0 : 1;
        }
        c.bodies = static_cast<size_t>(world->physics().box2d().GetBodyCount());
        c.routines = world->liveRoutines();
        return c;
    }

    template <class W>
    std::vector<engine::Vec2> middlesOfShown() const {
        std::vector<W*> widgets;
        world->findComponents(widgets);
        std::vector<engine::Vec2> out;
        for (W* w : widgets) out.push_back(middle(*w));
        return out;
    }

    // One frame of the random hand: a few script lines due now, then the frame.
    void playFrame(std::mt19937& rng) {
        std::uniform_real_distribution<float> unit(-1, 1);
        auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(rng) < p; };
        std::string lines;
        if (chance(1.0 / 20))
            lines +=
                "0 stick " + std::to_string(unit(rng)) + " " + std::to_string(unit(rng)) + "\n";
        // Finger 1 holds an on-screen control for a while; finger 2 taps buttons.
        if (fingerHeld_) {
            if (chance(1.0 / 15)) {
                lines += "0 touch 1 up " + at(heldAt_) + "\n";
                fingerHeld_ = false;
            }
        } else if (chance(1.0 / 10)) {
            auto controls = middlesOfShown<engine::TouchButton>();
            if (!controls.empty()) {
                heldAt_ = controls[rng() % controls.size()];
                lines += "0 touch 1 down " + at(heldAt_) + "\n";
                fingerHeld_ = true;
            }
        }
        if (chance(1.0 / 40)) {
            auto buttons = middlesOfShown<engine::Button>();
            if (!buttons.empty()) lines += "0 tap " + at(buttons[rng() % buttons.size()]) + "\n";
        }
        if (lines.empty()) {
            frames(1);
        } else {
            press(lines);
        }
    }

    // Error lines that a random hand causes in sound play: a fresh data directory has
    // no save yet; in the arenas the character can die while its on-screen dash and
    // fire buttons stay, and a press on one then says that its target is gone.
    static bool expectedError(const std::string& line) {
        return line.starts_with("not found save") ||
               line.ends_with("its target object is not set or is gone");
    }

    // Loads the scene afresh, lifting the held finger first as a reload would.
    void reload(const std::string& scene) {
        if (fingerHeld_) press("0 touch 1 up " + at(heldAt_));
        fingerHeld_ = false;
        script.reset();
        ASSERT_TRUE(world->loadSceneNow(scene)) << world->lastError();
    }

    bool fingerHeld_ = false;
    engine::Vec2 heldAt_{};
};

TEST_F(Soak, EveryBuiltSceneTakesRandomInputAndReloadsWithoutErrorsOrGrowth) {
    const std::vector<std::string> scenes = testsupport::buildList();
    const long total = envOr("SOAK_FRAMES", 20000);
    const auto seed = static_cast<unsigned>(envOr("SOAK_SEED", 1));
    constexpr int kLoadsPerVisit = 3;
    // Whole visits of every scene until the budget is spent, each visit a share of it.
    const long perLoad =
        std::max(30L, std::min(total / static_cast<long>(scenes.size()) / kLoadsPerVisit, 2000L));
    ASSERT_NO_FATAL_FAILURE(load(scenes.front()));

    std::map<std::string, Census> firstLoad;
    long played = 0;
    for (int visit = 0; played < total; ++visit) {
        for (const std::string& scene : scenes) {
            // Each scene's hand comes from the seed and its own name, so a scene added to
            // the build list changes no other scene's run.
            std::mt19937 rng(seed + static_cast<unsigned>(std::hash<std::string>{}(scene)) +
                             static_cast<unsigned>(visit));
            for (int l = 0; l < kLoadsPerVisit && played < total; ++l) {
                ASSERT_NO_FATAL_FAILURE(reload(scene));
                const Census now = census();
                const Census& first = firstLoad.try_emplace(scene, now).first->second;
                EXPECT_FALSE(now > first)
                    << scene << " grew across reloads: " << first << " after its first load, "
                    << now << " at visit " << visit << ", load " << l;
                for (long f = 0; f < perLoad && played < total; ++f, ++played) {
                    playFrame(rng);
                    for (const auto& line : engine::Log::lines())
                        if (line.error && !expectedError(line.text))
                            ADD_FAILURE() << scene << " (visit " << visit << ", load " << l
                                          << ", frame " << f << "): " << line.text;
                    engine::Log::clear();
                }
            }
        }
    }
    std::printf("soaked %ld frames over %zu scenes, seed %u\n", played, scenes.size(), seed);
}

}  // namespace
