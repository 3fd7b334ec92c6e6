#pragma once
// A headless world with the game's types, every class-level value back at its
// process-start value, and a data directory of its own for the save file.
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
    engine::World& loadGameScene(std::string_view sceneJson) {
        if (!world) makeGameWorld();
        return loadInline(sceneJson);
    }
    std::filesystem::path savePath() const { return dataDir.path() / "player.fun"; }

    TempDir dataDir;
};

}  // namespace testsupport
