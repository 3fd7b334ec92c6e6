#pragma once
// The save record: one playerData, written and read as an MS-NRBF stream. The members'
// names, order and types are the save file's; defaults are the registers' values at
// process start.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/nrbf.h"

namespace game {

struct playerData {
    int coin = 0;
    int level = 0;
    int Omz = -1;
    int actichment = -1;
    int keys = 0;
    int legendryBook = -1;
    int raraBook = -1;
    int uniqueKey = -1;
    int uniqueStar = -1;
    int bossTicket = 0;
    int experience = 0;
    int experienceNeededToLevelUp = 0;
    bool IsUnlockBlackHole = false;
    bool IsUnlockForzen = false;
    bool IsUnlocklighting = false;
    bool IsUnlockLightingT = false;
    bool IsUnlockNova = false;
    bool IsUnlockNuke = false;
    bool IsUnlockPlasma = false;
    bool IsUnlockProton = false;
    bool IsUnlockRocke = false;
    bool IsUnlockSniper = false;
    bool IsUnlockSoul = false;
    bool IsUnlockSpike = false;
    bool IsUnlockIce = false;
    std::optional<std::string> IsEquiped = "Base";  // nullopt = null
    bool IsPressdBig = false;
    bool IsPressdFall = false;
    bool IsPressdMrlucky = false;
    bool IsPressdOX = false;
    bool IsPressdProtein = false;
    bool IsPressdRuleBreaker = false;
    bool IsPressdSense = false;
    bool IsPressdThanderbolt = false;
    bool IsPressdUnBreakable = false;
    bool IsPressdWorthLess = false;
    int NoOfEquipedCard = 0;
    bool IsUnlockBig = false;
    bool IsUnlockFall = false;
    bool IsUnlockMrlucky = false;
    bool IsUnlockOX = false;
    bool IsUnlockProtein = false;
    bool IsUnlockRuleBreaker = false;
    bool IsUnlockSense = false;
    bool IsUnlockThanderbolt = false;
    bool IsUnlockUnBreakable = false;
    bool IsUnlockWorthLess = false;
    bool IsUnlockbanda = false;
    bool IsUnlockBlack = false;
    bool IsUnlockHolmes = false;
    bool IsUnlockRoi = false;
    std::optional<std::string> IsEquipedChar = "Base";
    std::optional<std::string> TimerReward;  // the game always leaves it null
    int SnackLevelFinshed = 0;
    int ColosseumLevelFinshed = 0;
    int BossFinshed = 0;
    bool X10 = false;
    bool X30 = false;
    bool X50 = false;
    bool X100 = false;
    bool X150 = false;
    bool X200 = false;
    bool X300 = false;
    bool X400 = false;
    bool X500 = false;
    bool X1000 = false;
    bool X2000 = false;
    bool X5000 = false;
    bool X10000 = false;

    bool operator==(const playerData&) const = default;
};

// One member of playerData, for code that walks all 69 in declaration order.
struct playerDataField {
    enum class Kind { Int32, Boolean, String };
    const char* name;
    Kind kind;
    int playerData::*i = nullptr;
    bool playerData::*b = nullptr;
    std::optional<std::string> playerData::*s = nullptr;
};

inline constexpr std::size_t kPlayerDataMemberCount = 69;
const std::array<playerDataField, kPlayerDataMemberCount>& playerDataFields();

// Identity string of the code library that defines playerData, written in the
// BinaryLibrary record. The reader accepts any identity.
inline constexpr std::string_view kPlayerDataLibrary =
    "Platformer.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The stream as the game saves it. A string member whose text equals an earlier string
// member's is written as a MemberReference to it (the game holds them as one string
// instance). Fails only on a string that is not valid UTF-8.
engine::nrbf::Result<std::vector<std::uint8_t>> encodePlayerData(
    const playerData& data, std::string_view library = kPlayerDataLibrary);

// The stream's root must be a class named "playerData" (any library) with exactly the
// 69 members, names, order and types of the table. Errors carry the byte offset.
// rootIsOtherClass, if given, is set to true when the stream is readable but its root
// is not a playerData at all (a case the game passes over silently), false otherwise.
engine::nrbf::Result<playerData> decodePlayerData(std::span<const std::uint8_t> bytes,
                                                  bool* rootIsOtherClass = nullptr);

// The same check on a decoded Document.
engine::nrbf::Result<playerData> playerDataFromDocument(const engine::nrbf::Document& doc,
                                                        bool* rootIsOtherClass = nullptr);

}  // namespace game
