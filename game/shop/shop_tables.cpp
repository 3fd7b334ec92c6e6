/*
 * Holds the shop's data: the warning texts, the unlockable items, the eleven prizes of each box,
 * and the exchanges and packs. Rows point at the live registers and unlock flags, so the purchase
 * code in shop reads and changes game state through them without knowing which counter it handles.
 * A box prize leads either to a register or to an item table, which in turn leads to flags.
 * Warnings are stored as functions, so their numbers are read when a purchase is refused. Several
 * of them repeat a price as a plain number, which must change together with the row that charges
 * it.
 */
#include "game/shop/shop_tables.h"

#include "game/loadout/ShotChoose.h"
#include "game/loadout/cardChoose.h"
#include "game/loadout/characterChoose.h"
#include "game/state/CounterDisplay.h"

namespace game::shop_tables {

namespace {

using R = RevealKind;
using S = SaveKind;

// "You Have  150  OMZ Plz Get or Buy  50  OMZ To Unlock The Box. ". The numbers are
// worked out in 64 bits: a register read from a damaged save may sit at either end
// of the int range.
std::string haveButNeed(long long have, long long more, const char* unit, const char* tail) {
    // The tail brings its own leading space and full stop, so one sentence serves both the boxes
    // and the exchanges.
    return "You Have  " + std::to_string(have) + "  " + unit + " Plz Get or Buy  " +
           std::to_string(more) + "  " + unit + " To Unlock" + tail;
}

// Shared by the unique box and the gold box, which are paid from different registers. Both cost 1,
// so a refusal fits the fixed "0 Key"; a higher cost would need a text that reads the register.
std::string keyWarning() { return "You Have 0 Key \n Plz Get or Buy a Key To Unlock The Box. "; }

std::string omzWarning() {
    // Widened before the subtraction: with the lowest int in the register, 200 - omz is
    // 2147483848, one more than 200 past the top of int. The 200 here is the cost in rareBox.
    const long long omz = OmzAmount::OMZAmount;
    return haveButNeed(omz, 200 - omz, "OMZ", " The Box. ");
}

// Belongs to keyX1, whose price is 5 stars: with 3 in hand it reports 3 and asks for 2 more.
std::string fiveStarsWarning() {
    const long long stars = UniqueStar::UniqueStarAmount;
    return haveButNeed(stars, 5 - stars, "Unique Star", " The Box. ");
}

// The missing amount is fixed at 1, which is right for a price of one star: the purchase is
// refused at 0 stars, and 1 more pays for it.
std::string oneStarForBoxWarning() {
    return haveButNeed(UniqueStar::UniqueStarAmount, 1, "Unique Star", " The Box. ");
}

// These exchanges name no current amount: they only fail with no star at all.
std::string oneStarWarning() { return haveButNeed(0, 1, "Unique Star", " . "); }

// Serves both exchanges priced at 400 coins, rareBookX1 and bossTicket: with 150 coins it asks for
// 250 more. Giving one of them another price means giving it another message.
std::string coinsWarning() {
    const long long coins = ScoreCoins::CoinsAmount;
    return haveButNeed(coins, 400 - coins, "Coin", " . ");
}

// Names no register, because trade stops at the first shortage and passes on nothing about which
// part of the price fell short.
std::string requirementsWarning() { return "You Have to Get All the Requirement To Unlock. "; }

// Short names for the addresses of the counters. The pointers are constant but the integers behind
// them are not, so a row built from one reads the current amount and can change it.
constexpr int* coins = &ScoreCoins::CoinsAmount;
constexpr int* omz = &OmzAmount::OMZAmount;
constexpr int* actichments = &Actichment::ActichmentAmount;
constexpr int* rareBooks = &RaraBook::RaraBookAmount;
constexpr int* legendaryBooks = &LegendryBook::LegendryBookAmount;
constexpr int* stars = &UniqueStar::UniqueStarAmount;
constexpr int* keys = &key::KeyAmount;
constexpr int* uniqueKeys = &UniqueKey::UniqueKeyAmount;
constexpr int* tickets = &BossTicket::BossTicketAmount;

// These texts go under the item's own label on the reveal, as its name line.
constexpr const char* kShot = "New Shot";
constexpr const char* kCard = "New Card";
constexpr const char* kChar = "New Char";

// Row order is the draw order: number 1 is Big and number 10 is WorthLess. The count in the
// matching ItemTable is written by hand, so a new row must raise it too; with the count left at
// 10, an eleventh row could never be drawn.
const Item uniqueCards[] = {
    {&cardChoose::IsUnlockBig, "Big", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockFall, "Fall", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockMrlucky, "Mr lucky", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockOX, "OX", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockProtein, "Protein", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockThanderbolt, "Thanderbolt", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockSense, "Sense", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockRuleBreaker, "Rule Breaker", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockUnBreakable, "UnBreakable", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockWorthLess, "WorthLess", kCard, S::Shots, "prize_card"},
};

// Banda and Black go with the amounts' save; Holmes and Roi with the shots'.
const Item uniqueChars[] = {
    {&characterChoose::IsUnlockbanda, "Banda", kChar, S::Amounts, "player"},
    {&characterChoose::IsUnlockBlack, "Black", kChar, S::Amounts, "player"},
    {&characterChoose::IsUnlockHolmes, "Holmes", kChar, S::Shots, "player"},
    {&characterChoose::IsUnlockRoi, "Roi", kChar, S::Shots, "player"},
};

// Item 6 unlocks LightingT; the panel calls it "ReD".
const Item uniqueShots[] = {
    {&ShotChoose::IsUnlockBlackHole, "BlackHole", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockForzen, "Forzen", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlocklighting, "lighting", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockNova, "nova", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockNuke, "Nuke", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockLightingT, "ReD", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockProton, "Proton", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockPlasma, "plasma", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockRocke, "Rocke", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockSniper, "sniper", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockSoul, "soul", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockSpike, "spike", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockIce, "Ice", kShot, S::Shots, "prize_shot"},
};

// Item 10 is not listed: it always gives stars.
const Item goldItems[] = {
    {&ShotChoose::IsUnlockSniper, "sniper", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockSoul, "soul", kShot, S::Shots, "prize_shot"},
    {&ShotChoose::IsUnlockIce, "Ice", kShot, S::Shots, "prize_shot"},
    {&cardChoose::IsUnlockBig, "Big", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockOX, "OX", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockProtein, "Protein", kCard, S::Shots, "prize_card"},
    {&cardChoose::IsUnlockWorthLess, "WorthLess", kCard, S::Shots, "prize_card"},
    {&characterChoose::IsUnlockbanda, "Banda", kChar, S::Amounts, "player"},
    {&characterChoose::IsUnlockHolmes, "Holmes", kChar, S::Shots, "player"},
};

// The card and character tables spell their stars' label differently from the rest.
const ItemTable uniqueCardTable{uniqueCards, 10, 2, 9, "Unqiue Star"};
// The numbers are the highest draw, then the smallest and largest star amount. Here a draw from 1
// to 4 picks a character, and one already owned pays 2 to 9 stars instead.
const ItemTable uniqueCharTable{uniqueChars, 4, 2, 9, "Unqiue Star"};
// The count of 13 equals the rows listed, so stars come only from a shot already owned.
const ItemTable uniqueShotTable{uniqueShots, 13, 2, 9, "unique Star"};
// All nine gold items also appear in the unique tables with the same flags, so an item won from
// one box counts as owned in the other. A repeat pays less here, 2 to 4 stars. Keep the save kind
// of a shared item equal in both tables.
const ItemTable goldItemTable{goldItems, 10, 2, 4, "unique Star"};

// The shop calls coins "Star" on the reward panel.
constexpr Prize coinsPrize(int n) { return {coins, n, n, R::Rare, "Star", "coin"}; }
// Equal ends mark a fixed amount, so open grants n without another draw.
constexpr Prize omzPrize(int n) { return {omz, n, n, R::Rare, "OMZ", "omz"}; }
// Keeps the address of the table, which must therefore live as long as the box; the tables above
// do, being at namespace scope. The reveal, name and picture given here are not shown, since
// unlock takes them from the item or from the star prize.
constexpr Prize itemPrize(const ItemTable& t) { return {nullptr, 0, 0, R::Legendary, "", "", &t}; }

}  // namespace

// Each of the eleven rows is equally likely, so repeating a row is how a prize gets more weight:
// coins come up 2 times in 11 and an item table 3 in 11. One particular card has a chance of 1/11
// times 1/10, or 1 in 110. All eleven rows must be filled, because a default Prize has neither a
// register nor a table and open would follow a null pointer.
const Box uniqueBox{"UniqueBox",
                    uniqueKeys,
                    1,
                    keyWarning,
                    {{
                        coinsPrize(999),
                        omzPrize(999),
                        {actichments, 99, 99, R::Epic, "Actichment", "actichment"},
                        coinsPrize(999),
                        omzPrize(999),
                        {rareBooks, 11, 19, R::Rare, "RARE Book", "book_rare"},
                        {stars, 2, 9, R::Legendary, "unique Star", "unique_star"},
                        itemPrize(uniqueCardTable),
                        itemPrize(uniqueCharTable),
                        itemPrize(uniqueShotTable),
                        {legendaryBooks, 1, 9, R::Epic, "Legendry Book", "book_legendary"},
                    }}};

// Weighted towards coins, with five rows of eleven, against two for OMZ and one for the item
// table. A given gold item therefore comes up once in 110 draws, before ownership is considered.
const Box goldBox{"GoldBox",
                  keys,
                  1,
                  keyWarning,
                  {{
                      coinsPrize(999),
                      omzPrize(999),
                      {actichments, 25, 25, R::Epic, "Actichment", "actichment"},
                      coinsPrize(999),
                      omzPrize(999),
                      coinsPrize(999),
                      coinsPrize(999),
                      coinsPrize(999),
                      {legendaryBooks, 1, 4, R::Epic, "Legendry Book", "book_legendary"},
                      itemPrize(goldItemTable),
                      {rareBooks, 2, 9, R::Rare, "RARE Book", "book_rare"},
                  }}};

// Never unlocks anything.
const Box rareBox{"RareBox",
                  omz,
                  200,
                  omzWarning,
                  {{
                      coinsPrize(111),
                      omzPrize(55),
                      {actichments, 1, 4, R::Epic, "Actichment", "actichment"},
                      coinsPrize(55),
                      omzPrize(222),
                      coinsPrize(222),
                      coinsPrize(333),
                      {coins, 41, 99, R::Rare, "Star", "coin"},
                      {legendaryBooks, 1, 4, R::Epic, "Legendry Book", "book_legendary"},
                      {coins, 41, 99, R::Rare, "Star", "coin"},
                      {rareBooks, 1, 2, R::Rare, "RARE Book", "book_rare"},
                  }}};

// Grants the key that goldBox takes. The 5 is repeated in fiveStarsWarning.
const Exchange keyX1{"KeyX1", {{{stars, 5}}},  1, keys, 1, R::Legendary, "Gold Key",
                     "key",   fiveStarsWarning};
// Uses the warning that ends in "The Box", unlike the other exchanges priced at one star.
const Exchange actichmentX9{
    "ActichmentX9", {{{stars, 1}}},      1, actichments, 9, R::Legendary, "Actichment",
    "actichment",   oneStarForBoxWarning};
// Labelled "Coin" on the panel, while the same register won from a box is labelled "Star". This
// row, omzX200, legendrayBookX2 and rareBookX8 share oneStarWarning, whose numbers are fixed at 0
// held and 1 needed, so it fits only a price of one star.
const Exchange coinX200{"CoinX200", {{{stars, 1}}}, 1,      coins,         200,
                        R::Rare,    "Coin",         "coin", oneStarWarning};
const Exchange omzX200{"OMZX200", {{{stars, 1}}}, 1,     omz,           200,
                       R::Rare,   "OMZ",          "omz", oneStarWarning};
const Exchange legendrayBookX2{
    "LegendrayBookX2", {{{stars, 1}}}, 1, legendaryBooks, 2, R::Epic, "Legendray Book",
    "book_legendary",  oneStarWarning};
// Feeds the same register as rareBookX8 but is paid in coins: 1 book for 400 coins, against 8 for
// one star.
const Exchange rareBookX1{"RareBookX1", {{{coins, 400}}}, 1,           rareBooks,   1,
                          R::Rare,      "Rare Book",      "book_rare", coinsWarning};
const Exchange rareBookX8{"RareBookX8", {{{stars, 1}}}, 1,           rareBooks,     8,
                          R::Rare,      "Rare Book",    "book_rare", oneStarWarning};
const Exchange bossTicket{"bossTicket",  {{{coins, 400}}}, 1,           tickets, 1, R::Epic,
                          "Boss Ticket", "boss_ticket",    coinsWarning};
// Takes all four or none.
const Exchange uniqueStarX1{"UniqueStarX1",
                            {{{legendaryBooks, 1}, {rareBooks, 5}, {coins, 1000}, {omz, 1000}}},
                            4,
                            stars,
                            1,
                            R::Legendary,
                            "Unique Star",
                            "unique_star",
                            requirementsWarning};

// Builds a row that trade can always complete: with no price rows there is nothing to test or
// take. The zero count and the null warning belong together, so a pack that gains a price also
// needs a message. Every pack uses the legendary reveal.
constexpr Exchange pack(const char* name, int* grant, int amount, const char* label,
                        const char* picture) {
    return {name, {}, 0, grant, amount, R::Legendary, label, picture, nullptr};
}

// Unique keys are what uniqueBox takes, one each, so this pack pays for two openings and the next
// for seven.
const Exchange uniqueKeyX2 = pack("UniqueKeyX2", uniqueKeys, 2, "Unique Key", "unique_key");
const Exchange uniqueKeyX7 = pack("UniqueKeyX7", uniqueKeys, 7, "Unique Key", "unique_key");
const Exchange uniqueStarX5 = pack("UniqueStarX5", stars, 5, "Unique Star", "unique_star");
const Exchange uniqueStarX25 = pack("UniqueStarX25", stars, 25, "Unique Star", "unique_star");
const Exchange uniqueStarX99 = pack("UniqueStarX99", stars, 99, "Unique Star", "unique_star");
// Named for 100k, gives one less.
const Exchange coinX100k = pack("CoinX100k", coins, 99999, "Coin", "coin");

}  // namespace game::shop_tables
