#pragma once
// A headless world with the game's types, every class-level value back at its
// process-start value, and a data directory of its own for the save file.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/services.h"
#include "game/class_values.h"
#include "game/game_types.h"
#include "support/world_fixture.h"

namespace testsupport {

class GameFixture : public WorldFixture {
protected:
    GameFixture() {
        game::resetClassValues();
        game::registerGameTypes(registry);
    }
    ~GameFixture() override { game::resetClassValues(); }

    // Makes the world with the save file in this test's own directory.
    engine::World& makeGameWorld() {
        makeWorld();
        world->services().setDataDir(dataDir.path());
        return *world;
    }
    // Makes the world on the shipped assets (scenes, templates, project), with the save
    // file in this test's own directory: never the player's.
    engine::World& makeShippedWorld() {
        world.reset();
        world = std::make_unique<engine::World>(registry, engine::Project::load(GAME_ASSETS_DIR));
        world->services().setDataDir(dataDir.path());
        return *world;
    }
    engine::World& loadGameScene(std::string_view sceneJson) {
        if (!world) makeGameWorld();
        return loadInline(sceneJson);
    }
    // The save file, once the world's pending writes are done (saves are written off
    // the frame), so that what a test finds there is what the game last saved.
    std::filesystem::path savePath() const {
        if (world) world->services().finishWrites();
        return dataDir.path() / "player.fun";
    }

    // The game's own templates and project (layers and their collision matrix), so that
    // a test's "#Player" is the character the stages use.
    void useShippedTemplates() {
        namespace fs = std::filesystem;
        const fs::path shipped(GAME_ASSETS_DIR);
        fs::copy(shipped / "templates", assets.path() / "templates",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy_file(shipped / "project.json", assets.path() / "project.json",
                      fs::copy_options::overwrite_existing);
    }

    TempDir dataDir;
};

}  // namespace testsupport
