#include "game/state/saveSystem.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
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
    auto keptFiles = [&] {
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
             it.increment(ec))
            if (it->path().filename().string().starts_with(prefix)) found.push_back(it->path());
        std::sort(found.begin(), found.end());
        return found;
    };
    // Several in one second are numbered after those already there, zero-padded, so
    // that the names sort in time order.
    const std::string stamped = prefix + utcStamp();
    const auto before = keptFiles();
    int n = static_cast<int>(std::count_if(before.begin(), before.end(), [&](const fs::path& p) {
        return p.filename().string().starts_with(stamped);
    }));
    std::error_code ec;
    auto taken = [&](const fs::path& p) {
        return fs::symlink_status(p, ec).type() != fs::file_type::not_found;
    };
    fs::path aside = file;
    aside.replace_filename(stamped);
    if (n > 0 || taken(aside)) {
        do {
            char count[16];
            std::snprintf(count, sizeof count, "-%04d", ++n);
            aside.replace_filename(stamped + count);
        } while (taken(aside));
    }
    fs::rename(file, aside, ec);
    if (ec) {
        error = "cannot move " + file.string() + " aside: " + ec.message();
        return std::nullopt;
    }
    const auto all = keptFiles();
    for (std::size_t i = 0; i + kept < all.size(); ++i) fs::remove(all[i], ec);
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
    auto bytes = encodePlayerData(makePlayerData(SAVE));
    if (!bytes) {
        engine::Log::error("save failed: " + bytes.error().describe());
        return;
    }
    SAVE.world().services().writeFileInBackground(path, std::move(*bytes));
}

std::optional<playerData> saveSystem::LoadData() {
    // A load sees the last save, also while it is still being written.
    if (engine::World* world = engine::World::current()) world->services().finishWrites();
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
