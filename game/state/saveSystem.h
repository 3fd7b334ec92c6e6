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
    // coin member), off the frame: the record is taken now and written by the world's
    // file writer (engine/services/file_writer.h); a later save replaces one not yet
    // begun, and LoadData, a scene change and quitting wait for it. The file is
    // replaced whole or not at all: a failed write logs an error line (by the next
    // frame) and leaves the previous save as it was.
    // A save file that failed to load is first moved aside as
    // "player.fun.unreadable-<UTC time>" (the newest kUnreadableKept are kept), so the
    // player's progress in it is never overwritten.
    static void savePlayer(PlayerState& SAVE);
    // The record in the save file, or nothing: no file ("not found save" and the path
    // go to the log as an error line), a readable stream of another class (silently),
    // or a file that cannot be read as a playerData (damaged, truncated, another member
    // list, larger than kMaxSaveFileBytes: the reason and the byte offset are logged).
    static std::optional<playerData> LoadData();

    static std::filesystem::path savePath();

    static constexpr int kUnreadableKept = 3;

private:
    // The save file whose last load failed, until a save moves it aside.
    static inline std::filesystem::path unreadable_;
};

}  // namespace game
