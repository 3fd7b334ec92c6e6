#include "game/state/saveSystem.h"

#include <algorithm>
#include <ctime>
#include <vector>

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

namespace {

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Moves the file aside under a name of its own and removes the oldest such files
// beyond `kept`. Returns where it went, or nothing with the reason in `error`.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, int kept,
                                               std::string& error) {
    namespace fs = std::filesystem;
    const std::string prefix = file.filename().string() + ".unreadable-";
    fs::path aside = file;
    aside.replace_filename(prefix + utcStamp());
    for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n)
        aside.replace_filename(prefix + utcStamp() + "-" + std::to_string(n));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = "cannot move " + file.string() + " aside: " + ec.message();
        return std::nullopt;
    }
    std::vector<fs::path> older;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().starts_with(prefix)) older.push_back(entry.path());
    // The time stamps sort in time order.
    std::sort(older.begin(), older.end());
    for (std::size_t i = 0; i + kept < older.size(); ++i) fs::remove(older[i], ec);
    return aside;
}

}  // namespace

void saveSystem::savePlayer(PlayerState& SAVE) {
    const std::filesystem::path path = savePath();
    std::error_code ec;
    if (!unreadable_.empty() && unreadable_ == path &&
        std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) {
        std::string error;
        auto aside = moveAside(path, kUnreadableKept, error);
        if (!aside) {
            // Better no save now than the loss of the one that is there.
            engine::Log::error("save failed: " + error);
            return;
        }
        engine::Log::error("the save file that could not be read is kept as " + aside->string());
    }
    unreadable_.clear();
    if (auto error = writePlayerDataFile(path, makePlayerData(SAVE)))
        engine::Log::error("save failed: " + *error);
}

std::optional<playerData> saveSystem::LoadData() {
    std::filesystem::path path = savePath();
    std::error_code ec;
    // Only a file that is not there is "not found"; a loop of links and the like are
    // reported by the reader for what they are.
    if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) {
        engine::Log::error("not found save" + path.string());
        unreadable_.clear();
        return std::nullopt;
    }
    bool otherClass = false;
    auto record = readPlayerDataFile(path, &otherClass);
    if (!record) {
        unreadable_ = path;
        // A well-formed stream of some other record is passed over without a word.
        if (!otherClass) engine::Log::error(record.error().describe());
        return std::nullopt;
    }
    unreadable_.clear();
    return *record;
}

}  // namespace game
