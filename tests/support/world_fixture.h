#pragma once
// A headless world for tests: the engine's types plus whatever a test registers,
// an assets folder of its own (project.json, scenes/, templates/) in a temporary
// directory, a fixed frame time, a seed, and the log captured and cleared.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/engine_types.h"
#include "support/temp_dir.h"

namespace testsupport {

class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WorldFixture() {
        engine::registerEngineTypes(registry);
        engine::Log::setSink({});
        engine::Log::clear();
        engine::Random::clearQueue();
        engine::Random::seed(12345);
        assets.write("project.json", R"({"scenes": [], "layers": ["Default"]})");
    }

    // Writes assets/project.json with this build list and layers.
    void setProject(std::string_view json) { assets.write("project.json", json); }
    void writeScene(const std::string& name, std::string_view json) {
        assets.write("scenes/" + name + ".json", json);
    }
    void writeTemplate(const std::string& name, std::string_view json) {
        assets.write("templates/" + name + ".json", json);
    }

    // Makes the world from the files written so far (call after registering types).
    engine::World& makeWorld() {
        world.reset();
        world = std::make_unique<engine::World>(registry, engine::Project::load(assets.path()));
        return *world;
    }
    // Makes the world if needed and loads the scene given as JSON text.
    engine::World& loadInline(std::string_view sceneJson) {
        if (!world) makeWorld();
        EXPECT_TRUE(world->loadSceneText(sceneJson)) << world->lastError();
        return *world;
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world->step(dt);
    }
    void seconds(double s, float dt = kFrame) { frames(static_cast<int>(s / dt + 0.5), dt); }
    engine::GameObject& object(std::string_view path) {
        engine::GameObject* o = world->find(path);
        if (!o) throw std::runtime_error("no shown object " + std::string(path));
        return *o;
    }
    // How many objects of this name are live (not removed, shown or not).
    int count(std::string_view name) const {
        int n = 0;
        for (const auto& o : world->objects())
            if (o->name == name && !o->removed()) ++n;
        return n;
    }
    // Every shown component of type T.
    template <class T>
    std::vector<T*> shownComponents() const {
        std::vector<T*> out;
        world->findComponents(out);
        return out;
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& l : engine::Log::lines())
            if (l.error) out.push_back(l.text);
        return out;
    }

    engine::TypeRegistry registry;
    TempDir assets;
    std::unique_ptr<engine::World> world;
};

}  // namespace testsupport
