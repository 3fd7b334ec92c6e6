#pragma once
// What the shop sells: the loot boxes with their prize and item tables, and the
// exchanges and packs. Registers and unlock flags are named by address, so a table
// row is all a purchase needs.
#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace game::shop_tables {

enum class RevealKind { Legendary, Epic, Rare };

// save() or saveShot(): shot and card unlocks, and some characters, go with the
// loadout's members.
enum class SaveKind { Amounts, Shots };

// A shot type, character or card a box can unlock.
struct Item {
    bool* flag;
    const char* label;  // the reveal's value label
    const char* kind;   // "New Shot", "New Card" or "New Char"
    SaveKind save;
    const char* picture;
};

// Item number 1 to `count`, each equally likely. A number past the listed items, or
// an item already owned, gives unique stars instead.
struct ItemTable {
    std::span<const Item> items;
    int count;
    int starsMin, starsMax;
    const char* starsLabel;
};

// One prize number of a box: an amount (fixed when min == max, else drawn from
// min to max) of one register, or an item from `items`.
struct Prize {
    int* amount = nullptr;
    int min = 0, max = 0;
    RevealKind reveal = RevealKind::Rare;
    const char* name = "";
    const char* picture = "";
    const ItemTable* items = nullptr;
};

struct Box {
    const char* name;
    int* price;
    int cost;
    std::string (*warning)();
    std::array<Prize, 11> prizes;  // by prize number - 1
};

struct Cost {
    int* amount;
    int price;
};

// An exchange, or a pack when it has no price.
struct Exchange {
    const char* name;
    std::array<Cost, 4> price;
    size_t priceCount;
    int* grant;
    int amount;
    RevealKind reveal;
    const char* label;  // the reveal's name label
    const char* picture;
    std::string (*warning)();  // nullptr for a pack
};

extern const Box uniqueBox, goldBox, rareBox;
extern const Exchange keyX1, actichmentX9, coinX200, omzX200, legendrayBookX2, rareBookX1,
    rareBookX8, bossTicket, uniqueStarX1;
extern const Exchange uniqueKeyX2, uniqueKeyX7, uniqueStarX5, uniqueStarX25, uniqueStarX99,
    coinX100k;

}  // namespace game::shop_tables
