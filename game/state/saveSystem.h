#pragma once
// The save file "player.fun" in the per-user data directory: one playerData record.
#include <filesystem>
#include <optional>

#include "game/state/playerData.h"

namespace game {

class PlayerState;

class saveSystem {
public:
    // Writes the save file from the registers and the given hub (its CoinAmount is the
    // coin member). The file is replaced whole or not at all: a failed write logs an
    // error line and leaves the previous save as it was.
    static void savePlayer(PlayerState& SAVE);
    // The record in the save file, or nothing: no file ("not found save" and the path
    // go to the log as an error line), a readable stream of another class (silently),
    // or a file that cannot be read as a playerData (damaged, truncated, another member
    // list, larger than kMaxSaveFileBytes: the reason and the byte offset are logged).
    static std::optional<playerData> LoadData();

    static std::filesystem::path savePath();
};

}  // namespace game
