#include "game/state/saveSystem.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/atomic_file.h"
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
    auto bytes = encodePlayerData(makePlayerData(SAVE));
    if (!bytes) {
        engine::Log::error("save failed: " + bytes.error().describe());
        return;
    }
    if (auto error = engine::writeFileAtomic(savePath(), *bytes))
        engine::Log::error("save failed: " + *error);
}

std::optional<playerData> saveSystem::LoadData() {
    std::filesystem::path path = savePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Log::error("not found save" + path.string());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    if (auto error = engine::readFileBounded(path, kMaxSaveBytes, bytes)) {
        engine::Log::error(*error);
        return std::nullopt;
    }
    bool otherClass = false;
    auto record = decodePlayerData(bytes, &otherClass);
    if (!record) {
        // A well-formed stream of some other record is passed over without a word.
        if (!otherClass) engine::Log::error(path.string() + ": " + record.error().describe());
        return std::nullopt;
    }
    return *record;
}

}  // namespace game
