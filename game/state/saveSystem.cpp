#include "game/state/saveSystem.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/state/PlayerState.h"
#include "game/state/registerLinks.h"

namespace game {

std::filesystem::path saveSystem::savePath() {
    engine::World* world = engine::World::current();
    std::filesystem::path dir = world ? world->services().dataDir() : std::filesystem::path(".");
    return dir.string() + "/player.fun";
}

void saveSystem::savePlayer(PlayerState& SAVE) {
    if (auto error = writePlayerDataFile(savePath(), makePlayerData(SAVE)))
        engine::Log::error("save failed: " + *error);
}

std::optional<playerData> saveSystem::LoadData() {
    std::filesystem::path path = savePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Log::error("not found save" + path.string());
        return std::nullopt;
    }
    bool otherClass = false;
    auto record = readPlayerDataFile(path, &otherClass);
    if (!record) {
        // A well-formed stream of some other record is passed over without a word.
        if (!otherClass) engine::Log::error(record.error().describe());
        return std::nullopt;
    }
    return *record;
}

}  // namespace game
