#pragma once
// The save record: one playerData, written and read as an MS-NRBF stream. Its members
// are those of savedMembers.h: the save file's names, order and types, with the
// registers' process-start values as defaults.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/nrbf.h"
#include "game/state/savedMembers.h"

namespace game {

struct playerData {
#define GAME_RECORD_MEMBER(name, Kind, initial, reg, mirror, carriedBy) \
    savedKind::Kind::Record name = initial;
#define GAME_RECORD_NULL(name) savedKind::String::Record name;
    GAME_SAVED_MEMBERS(GAME_RECORD_MEMBER, GAME_RECORD_NULL)
#undef GAME_RECORD_MEMBER
#undef GAME_RECORD_NULL

    bool operator==(const playerData&) const = default;
};

// One member of playerData, for code that walks them all in declaration order.
struct playerDataField {
    enum class Kind { Int32, Boolean, String };
    const char* name;
    Kind kind;
    int playerData::*i = nullptr;
    bool playerData::*b = nullptr;
    std::optional<std::string> playerData::*s = nullptr;
};

#define GAME_COUNT_MEMBER(...) 1,
inline constexpr std::size_t kPlayerDataMemberCount =
    std::initializer_list<int>{GAME_SAVED_MEMBERS(GAME_COUNT_MEMBER, GAME_COUNT_MEMBER)}.size();
#undef GAME_COUNT_MEMBER
const std::array<playerDataField, kPlayerDataMemberCount>& playerDataFields();

// Identity string of the code library that defines playerData, written in the
// BinaryLibrary record. The reader accepts any identity.
inline constexpr std::string_view kPlayerDataLibrary =
    "Platformer.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The largest save file the game writes or reads (a record is about 1.2 KB; the rest
// is room for long names). The game, savetool and the writer all hold to it: a larger
// file is refused unread, and a save that would be larger fails and keeps the old file.
inline constexpr std::size_t kMaxSaveFileBytes = 64 * 1024;

// The stream as the game saves it. A string member whose text equals an earlier string
// member's is written as a MemberReference to it (the game holds them as one string
// instance). Fails on a string that is not valid UTF-8 and on a stream larger than
// kMaxSaveFileBytes.
engine::nrbf::Result<std::vector<std::uint8_t>> encodePlayerData(
    const playerData& data, std::string_view library = kPlayerDataLibrary);

// The stream's root must be a class named "playerData" (any library) with exactly the
// members, names, order and types of savedMembers.h. Errors carry the byte offset.
// rootIsOtherClass, if given, is set to true when the stream is readable but its root
// is not a playerData at all (a case the game passes over silently), false otherwise.
engine::nrbf::Result<playerData> decodePlayerData(std::span<const std::uint8_t> bytes,
                                                  bool* rootIsOtherClass = nullptr);

// The same check on a decoded Document.
engine::nrbf::Result<playerData> playerDataFromDocument(const engine::nrbf::Document& doc,
                                                        bool* rootIsOtherClass = nullptr);

// The save file: the record read from a file of at most kMaxSaveFileBytes (an error
// names the file, and the byte offset where the stream is at fault), and the record
// written in place of the file whole or not at all (nullopt on success, else the reason).
engine::nrbf::Result<playerData> readPlayerDataFile(const std::filesystem::path& file,
                                                    bool* rootIsOtherClass = nullptr);
std::optional<std::string> writePlayerDataFile(const std::filesystem::path& file,
                                               const playerData& data);

}  // namespace game
