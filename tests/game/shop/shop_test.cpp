// The shop screen as a player uses it: taps on its buttons, prizes forced with queued
// random values, the reward panel read from the screen and the save file read back.
#include "game/shop/shop.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/gfx/particle_effect.h"
#include "engine/ui/image.h"
#include "game/class_values.h"
#include "game/loadout/ShotChoose.h"
#include "game/loadout/cardChoose.h"
#include "game/loadout/characterChoose.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "game/state/registerLinks.h"
#include "game/state/saveSystem.h"
#include "support/shipped_scene.h"

namespace {

using namespace game;

// Buys in the shipped shop scene from tables of cases and checks the registers, the reveal's
// labels, the reward panel and the save file after each tap. A case usually starts with open(),
// then sets the funds, queues the random values in the order the shop draws them, and taps the
// operation's button. Registers and the random queue are static and outlive a scene, so funds have
// to be set after open(), and the values queued for one case must be used up before the next. The
// last tests cover amounts at the integer limit, overlapping reveals and a scene without its hub.
constexpr const char* kKeyWarning = "You Have 0 Key \n Plz Get or Buy a Key To Unlock The Box. ";

// A prize number's outcome: which register grows by how much, on which reveal, with
// which labels. Random amounts are forced with a second queued value.
struct AmountPrize {
    int number;
    std::vector<double> more;  // queued after the prize number
    // Points at the static register, so it stays valid when the scene is loaded anew for the next
    // prize.
    int* amount;
    // What the prize alone gives, without the price, even where both use the same register.
    int added;
    // One of the names that labels() knows: "Legendry", "Epiq" or "Rara". The burst objects have
    // names of their own.
    const char* reveal;
    const char* value;
    const char* name;
    const char* picture;
};

class ShopScreen : public testsupport::ShippedScene {
protected:
    void SetUp() override { open(); }

    // The shop with no save file and every register at its process-start value.
    void open() {
        // The file goes and the registers are reset before the load, because a save left by the
        // last case could otherwise bring its amounts and flags back into this one.
        std::filesystem::remove(savePath());
        resetClassValues();
        load("Shop");
    }
    // Taps the button of that shop operation, then waits a frame as the screen does.
    void buy(const std::string& operation) { tap("Canvas/" + operation); }

    // A reveal's labels ("Legendry", "Epiq", "Rara"), shown or not.
    std::string value(std::string_view reveal) { return labels(reveal).first->text; }
    std::string name(std::string_view reveal) { return labels(reveal).second->text; }
    // The first label of the pair shows the amount or the item, the second the kind of prize.
    // Whatever is neither "Legendry" nor "Epiq" gets the Rara pair, so a misspelt name does not
    // fail here but reads those labels.
    std::pair<engine::TextLabel*, engine::TextLabel*> labels(std::string_view reveal) {
        shop& s = theShop();
        if (reveal == "Legendry") return {s.Legendry.get(), s.LegendryP1.get()};
        if (reveal == "Epiq") return {s.Epiq.get(), s.EpiqP1.get()};
        return {s.Rara.get(), s.RaraP1.get()};
    }
    // Takes the name of an object under Bursts, which is "Rare", "Epic" or "Legendary", and not
    // the label names used by value() and name().
    bool bursting(const char* reveal) {
        return object(std::string("Bursts/") + reveal)
            .getComponent<engine::ParticleEffect>()
            ->isPlaying();
    }
    // Looked up anew on each call, because open() loads the scene again; a reference kept from
    // before that load would belong to the old scene.
    shop& theShop() { return *object("Shop").getComponent<shop>(); }

    // The save file holds exactly what the registers hold now: the price and the prize
    // went out in the same write.
    void expectSavedAsTheyStand() {
        auto saved = saveSystem::LoadData();
        ASSERT_TRUE(saved) << "nothing saved";
        // The coins are compared on their own first because a mismatch there prints both numbers,
        // while the comparison of the whole record can only say that something differs.
        EXPECT_EQ(saved->coin, ScoreCoins::CoinsAmount);
        EXPECT_TRUE(*saved == makePlayerData(*PlayerState::ps)) << "the file differs";
    }

    // Opens one box once for each prize in the list. price points at the register of the currency
    // the box takes and cost is how much of it one opening uses; the price may be the same
    // register that a prize pays into.
    void expectAmountPrizes(const char* box, int* price, int cost,
                            const std::vector<AmountPrize>& prizes);
};

TEST_F(ShopScreen, UniqueBoxPaysEveryAmountPrizeItsNumberNames) {
    // Numbers 8, 9 and 10 are left out because they lead to the card, character and shot tables,
    // which have tests of their own. Where the amount is drawn as well, the number has two rows
    // with different second values, such as 11 and 19 books, so a fixed amount could not pass.
    const std::vector<AmountPrize> prizes = {
        {1, {}, &ScoreCoins::CoinsAmount, 999, "Rara", "X999", "Star", "coin"},
        {2, {}, &OmzAmount::OMZAmount, 999, "Rara", "X999", "OMZ", "omz"},
        {3, {}, &Actichment::ActichmentAmount, 99, "Epiq", "X99", "Actichment", "actichment"},
        {4, {}, &ScoreCoins::CoinsAmount, 999, "Rara", "X999", "Star", "coin"},
        {5, {}, &OmzAmount::OMZAmount, 999, "Rara", "X999", "OMZ", "omz"},
        {6, {11}, &RaraBook::RaraBookAmount, 11, "Rara", "X11", "RARE Book", "book_rare"},
        {6, {19}, &RaraBook::RaraBookAmount, 19, "Rara", "X19", "RARE Book", "book_rare"},
        {7, {2}, &UniqueStar::UniqueStarAmount, 2, "Legendry", "X2", "unique Star", "unique_star"},
        {7, {9}, &UniqueStar::UniqueStarAmount, 9, "Legendry", "X9", "unique Star", "unique_star"},
        {11,
         {1},
         &LegendryBook::LegendryBookAmount,
         1,
         "Epiq",
         "X1",
         "Legendry Book",
         "book_legendary"},
        {11,
         {9},
         &LegendryBook::LegendryBookAmount,
         9,
         "Epiq",
         "X9",
         "Legendry Book",
         "book_legendary"},
    };
    expectAmountPrizes("UniqueBox", &UniqueKey::UniqueKeyAmount, 1, prizes);
}

TEST_F(ShopScreen, GoldBoxPaysEveryAmountPrizeItsNumberNames) {
    std::vector<AmountPrize> prizes;
    // Five of the numbers share one coin prize and two share the OMZ prize, so loops write their
    // rows. Number 10 is missing here because it draws from the gold box's item table.
    for (int n : {1, 4, 6, 7, 8})
        prizes.push_back({n, {}, &ScoreCoins::CoinsAmount, 999, "Rara", "X999", "Star", "coin"});
    for (int n : {2, 5})
        prizes.push_back({n, {}, &OmzAmount::OMZAmount, 999, "Rara", "X999", "OMZ", "omz"});
    prizes.push_back(
        {3, {}, &Actichment::ActichmentAmount, 25, "Epiq", "X25", "Actichment", "actichment"});
    prizes.push_back({9,
                      {4},
                      &LegendryBook::LegendryBookAmount,
                      4,
                      "Epiq",
                      "X4",
                      "Legendry Book",
                      "book_legendary"});
    prizes.push_back(
        {11, {2}, &RaraBook::RaraBookAmount, 2, "Rara", "X2", "RARE Book", "book_rare"});
    expectAmountPrizes("GoldBox", &key::KeyAmount, 1, prizes);
}

TEST_F(ShopScreen, RareBoxPaysEveryPrizeItsNumberNames) {
    // Numbers 1 to 11 are all here, as none of them leads to an item table. Prizes 2 and 5 pay in
    // OMZ, which is also this box's currency, so they exercise the case of price and prize in one
    // register.
    const std::vector<AmountPrize> prizes = {
        {1, {}, &ScoreCoins::CoinsAmount, 111, "Rara", "X111", "Star", "coin"},
        {2, {}, &OmzAmount::OMZAmount, 55, "Rara", "X55", "OMZ", "omz"},
        {3, {4}, &Actichment::ActichmentAmount, 4, "Epiq", "X4", "Actichment", "actichment"},
        {4, {}, &ScoreCoins::CoinsAmount, 55, "Rara", "X55", "Star", "coin"},
        {5, {}, &OmzAmount::OMZAmount, 222, "Rara", "X222", "OMZ", "omz"},
        {6, {}, &ScoreCoins::CoinsAmount, 222, "Rara", "X222", "Star", "coin"},
        {7, {}, &ScoreCoins::CoinsAmount, 333, "Rara", "X333", "Star", "coin"},
        {8, {41}, &ScoreCoins::CoinsAmount, 41, "Rara", "X41", "Star", "coin"},
        {9,
         {1},
         &LegendryBook::LegendryBookAmount,
         1,
         "Epiq",
         "X1",
         "Legendry Book",
         "book_legendary"},
        {10, {99}, &ScoreCoins::CoinsAmount, 99, "Rara", "X99", "Star", "coin"},
        {11, {2}, &RaraBook::RaraBookAmount, 2, "Rara", "X2", "RARE Book", "book_rare"},
    };
    expectAmountPrizes("RareBox", &OmzAmount::OMZAmount, 200, prizes);
}

// Each prize in a shop of its own, paid with exactly the price: the price goes, the
// prize comes, the reveal shows it with its burst and picture, and the file holds both.
void ShopScreen::expectAmountPrizes(const char* box, int* price, int cost,
                                    const std::vector<AmountPrize>& prizes) {
    for (const AmountPrize& p : prizes) {
        SCOPED_TRACE(std::string(box) + " prize " + std::to_string(p.number) + " " + p.value);
        open();
        *price = cost;
        // The queue is read in the order it was filled: the first draw picks the prize and the
        // next, where there is one, the amount. Prize 6 of the unique box with 11 queued behind it
        // gives 11 books.
        engine::Random::queue(p.number);
        for (double v : p.more) engine::Random::queue(v);
        // Read after the price has been set, so for a prize in the box's own currency this already
        // contains the cost.
        const int before = *p.amount < 0 ? 0 : *p.amount;  // the counters raise -1 to 0
        buy(box);
        // When prize and price share a register the cost is added back. Rare box prize 2 starts
        // with 200 OMZ and ends with 55, and 55 - 200 + 200 gives the 55 expected. For prize 1 the
        // coins go from 0 to 111 and nothing is added.
        EXPECT_EQ(*p.amount - before + (p.amount == price ? cost : 0), p.added);
        // The price register can only be expected to be empty when the prize did not go into it.
        if (p.amount != price) {
            EXPECT_EQ(*price, 0);
        }
        EXPECT_EQ(value(p.reveal), p.value);
        EXPECT_EQ(name(p.reveal), p.name);
        EXPECT_TRUE(shown("Canvas/Reward") && shown("Canvas/RewardBg"));
        // The reveal is a plain character pointer, so it is compared through std::string;
        // comparing two pointers would test addresses and not the text.
        EXPECT_TRUE(bursting(p.reveal == std::string("Rara")   ? "Rare"
                             : p.reveal == std::string("Epiq") ? "Epic"
                                                               : "Legendary"));
        EXPECT_EQ(theShop().PrizePicture->sprite, p.picture);
        // The shop's rand keeps the last value drawn: the amount if one was drawn, otherwise the
        // prize number.
        EXPECT_EQ(theShop().rand, p.more.empty() ? p.number : static_cast<int>(p.more.back()));
        expectSavedAsTheyStand();
        // An empty queue shows that the shop drew as many values as the row forced. A value left
        // over would become the first draw of the next row and shift its prize, and open() does
        // not clear the queue itself.
        EXPECT_EQ(engine::Random::queued(), 0u);
    }
}

// Item tables: every item number sets its flag and shows its label; an owned item
// or the gold box's empty tenth gives stars instead.
struct ItemCase {
    const char* box;
    int prize;
    int item;
    bool* flag;  // nullptr: no item behind the number
    const char* label;
    const char* kind;
};

TEST_F(ShopScreen, EveryItemNumberUnlocksItsItemUnderItsOwnLabel) {
    using C = cardChoose;
    using H = characterChoose;
    using S = ShotChoose;
    // Two draws lead to an item: the prize number picks the table and the item number the entry in
    // it. In the unique box 8 is cards, 9 characters and 10 shots, while the gold box has one
    // mixed table behind 10. Its item 10 has no row here, since it gives stars.
    const std::vector<ItemCase> items = {
        {"UniqueBox", 8, 1, &C::IsUnlockBig, "Big", "New Card"},
        {"UniqueBox", 8, 2, &C::IsUnlockFall, "Fall", "New Card"},
        {"UniqueBox", 8, 3, &C::IsUnlockMrlucky, "Mr lucky", "New Card"},
        {"UniqueBox", 8, 4, &C::IsUnlockOX, "OX", "New Card"},
        {"UniqueBox", 8, 5, &C::IsUnlockProtein, "Protein", "New Card"},
        {"UniqueBox", 8, 6, &C::IsUnlockThanderbolt, "Thanderbolt", "New Card"},
        {"UniqueBox", 8, 7, &C::IsUnlockSense, "Sense", "New Card"},
        {"UniqueBox", 8, 8, &C::IsUnlockRuleBreaker, "Rule Breaker", "New Card"},
        {"UniqueBox", 8, 9, &C::IsUnlockUnBreakable, "UnBreakable", "New Card"},
        {"UniqueBox", 8, 10, &C::IsUnlockWorthLess, "WorthLess", "New Card"},
        {"UniqueBox", 9, 1, &H::IsUnlockbanda, "Banda", "New Char"},
        {"UniqueBox", 9, 2, &H::IsUnlockBlack, "Black", "New Char"},
        {"UniqueBox", 9, 3, &H::IsUnlockHolmes, "Holmes", "New Char"},
        {"UniqueBox", 9, 4, &H::IsUnlockRoi, "Roi", "New Char"},
        {"UniqueBox", 10, 1, &S::IsUnlockBlackHole, "BlackHole", "New Shot"},
        {"UniqueBox", 10, 2, &S::IsUnlockForzen, "Forzen", "New Shot"},
        {"UniqueBox", 10, 3, &S::IsUnlocklighting, "lighting", "New Shot"},
        {"UniqueBox", 10, 4, &S::IsUnlockNova, "nova", "New Shot"},
        {"UniqueBox", 10, 5, &S::IsUnlockNuke, "Nuke", "New Shot"},
        {"UniqueBox", 10, 6, &S::IsUnlockLightingT, "ReD", "New Shot"},  // not "LightingT"
        {"UniqueBox", 10, 7, &S::IsUnlockProton, "Proton", "New Shot"},
        {"UniqueBox", 10, 8, &S::IsUnlockPlasma, "plasma", "New Shot"},
        {"UniqueBox", 10, 9, &S::IsUnlockRocke, "Rocke", "New Shot"},
        {"UniqueBox", 10, 10, &S::IsUnlockSniper, "sniper", "New Shot"},
        {"UniqueBox", 10, 11, &S::IsUnlockSoul, "soul", "New Shot"},
        {"UniqueBox", 10, 12, &S::IsUnlockSpike, "spike", "New Shot"},
        {"UniqueBox", 10, 13, &S::IsUnlockIce, "Ice", "New Shot"},
        {"GoldBox", 10, 1, &S::IsUnlockSniper, "sniper", "New Shot"},
        {"GoldBox", 10, 2, &S::IsUnlockSoul, "soul", "New Shot"},
        {"GoldBox", 10, 3, &S::IsUnlockIce, "Ice", "New Shot"},
        {"GoldBox", 10, 4, &C::IsUnlockBig, "Big", "New Card"},
        {"GoldBox", 10, 5, &C::IsUnlockOX, "OX", "New Card"},
        {"GoldBox", 10, 6, &C::IsUnlockProtein, "Protein", "New Card"},
        {"GoldBox", 10, 7, &C::IsUnlockWorthLess, "WorthLess", "New Card"},
        {"GoldBox", 10, 8, &H::IsUnlockbanda, "Banda", "New Char"},
        {"GoldBox", 10, 9, &H::IsUnlockHolmes, "Holmes", "New Char"},
    };
    std::string box;
    for (const ItemCase& c : items) {
        SCOPED_TRACE(std::string(c.box) + " item " + std::to_string(c.item) + " " + c.label);
        // The screen is opened again only when the box changes, so unlocked items pile up within
        // one box. The reset between the boxes is needed because the gold box repeats items of the
        // unique box: with Sniper still owned, its first row would give stars instead.
        if (box != c.box) {
            box = c.box;
            open();  // nothing owned
            // Set after open(), which resets both. The 27 unique box rows and 9 gold box rows take
            // one key each, so 1000 lasts for the whole table.
            UniqueKey::UniqueKeyAmount = key::KeyAmount = 1000;
        }
        // Every other flag of the process stays as the earlier cases left it: only this
        // one turns on.
        const nlohmann::ordered_json before = dumpRegisters();
        engine::Random::queue(c.prize);
        engine::Random::queue(c.item);
        buy(c.box);
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(value("Legendry"), c.label);
        EXPECT_EQ(name("Legendry"), c.kind);
        // Two registers may differ, the item's flag and the key count that went down by one. An
        // item that also set a neighbour's flag would make it three.
        int changed = 0;
        const nlohmann::ordered_json after = dumpRegisters();
        // The earlier dump is const and cannot add a key it lacks, so this lookup relies on both
        // dumps listing the same registers.
        for (const auto& [register_, v] : after.items())
            if (before[register_] != v) ++changed;
        EXPECT_EQ(changed, 2) << "the flag and the price";
        expectSavedAsTheyStand();
    }
}

// When the item drawn is owned already, or there is none behind the number, the box
// gives unique stars; the card and character tables spell their label differently.
TEST_F(ShopScreen, AnOwnedItemGivesStarsUnderItsTablesLabel) {
    struct Case {
        const char* what;
        // A plain function pointer, which a lambda converts to as long as it captures nothing.
        void (*own)();
        const char* box;
        // All three are queued as draws, and stars is also the amount expected in the register, on
        // the label and in the shop's rand.
        int prize, item, stars;
        const char* label;
    };
    const Case cases[] = {
        {"every shot owned",
         [] {
             for (bool* f :
                  {&ShotChoose::IsUnlockBlackHole, &ShotChoose::IsUnlockForzen,
                   &ShotChoose::IsUnlocklighting, &ShotChoose::IsUnlockNova,
                   &ShotChoose::IsUnlockNuke, &ShotChoose::IsUnlockLightingT,
                   &ShotChoose::IsUnlockProton, &ShotChoose::IsUnlockPlasma,
                   &ShotChoose::IsUnlockRocke, &ShotChoose::IsUnlockSniper,
                   &ShotChoose::IsUnlockSoul, &ShotChoose::IsUnlockSpike, &ShotChoose::IsUnlockIce})
                 *f = true;
         },
         "UniqueBox", 10, 13, 9, "unique Star"},
        {"every card owned",
         [] {
             for (bool* f : {&cardChoose::IsUnlockBig, &cardChoose::IsUnlockFall,
                             &cardChoose::IsUnlockMrlucky, &cardChoose::IsUnlockOX,
                             &cardChoose::IsUnlockProtein, &cardChoose::IsUnlockThanderbolt,
                             &cardChoose::IsUnlockSense, &cardChoose::IsUnlockRuleBreaker,
                             &cardChoose::IsUnlockUnBreakable, &cardChoose::IsUnlockWorthLess})
                 *f = true;
         },
         "UniqueBox", 8, 1, 2, "Unqiue Star"},
        {"the character owned", [] { characterChoose::IsUnlockRoi = true; }, "UniqueBox", 9, 4, 5,
         "Unqiue Star"},
        {"the gold shot owned", [] { ShotChoose::IsUnlockIce = true; }, "GoldBox", 10, 3, 4,
         "unique Star"},
        {"the gold box's tenth item, nothing owned", [] {}, "GoldBox", 10, 10, 2, "unique Star"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // Ownership has to be set after open(), which resets the flags, and before the dump below,
        // which records what was owned before the tap.
        c.own();
        UniqueKey::UniqueKeyAmount = key::KeyAmount = 1;
        const nlohmann::ordered_json owned = dumpRegisters();
        // The third draw is the number of stars. For the owned character, 9 picks the character
        // table, 4 is Roi, and since he is owned already the 5 becomes five stars, shown as "X5".
        for (double v : {c.prize, c.item, c.stars}) engine::Random::queue(v);
        buy(c.box);
        EXPECT_EQ(UniqueStar::UniqueStarAmount, c.stars) << "from the counter's 0";
        EXPECT_EQ(value("Legendry"), "X" + std::to_string(c.stars));
        EXPECT_EQ(name("Legendry"), c.label);
        EXPECT_EQ(theShop().rand, c.stars);
        const nlohmann::ordered_json after = dumpRegisters();
        // Only the registers of the three item classes are compared, because the stars and the key
        // count are meant to change.
        for (const auto& [register_, v] : after.items()) {
            if (register_.starts_with("ShotChoose") || register_.starts_with("cardChoose") ||
                register_.starts_with("characterChoose")) {
                EXPECT_EQ(owned[register_], v) << register_ << ": nothing new unlocked";
            }
        }
        expectSavedAsTheyStand();
    }
}

// One short of the price, every box and exchange shows its own warning and changes
// nothing, not even the file; the popup's button closes it.
TEST_F(ShopScreen, OneShortOfThePriceWarnsAndChangesNothing) {
    struct Case {
        const char* operation;
        // A std::function and not a plain pointer, because the rows added below capture which part
        // of the price is short.
        std::function<void()> funds;
        std::string warning;
    };
    // The missing amount in a text is the price less what is held: the rare box costs 200, so 199
    // asks for 1 and 150 asks for 50. Its two rows show that the number is worked out and not
    // fixed. The wording differs between operations, even in the spaces before the full stops, and
    // is compared exactly.
    std::vector<Case> cases = {
        {"UniqueBox", [] { UniqueKey::UniqueKeyAmount = 0; }, kKeyWarning},
        {"GoldBox", [] { key::KeyAmount = 0; }, kKeyWarning},
        {"RareBox", [] { OmzAmount::OMZAmount = 199; },
         "You Have  199  OMZ Plz Get or Buy  1  OMZ To Unlock The Box. "},
        {"RareBox", [] { OmzAmount::OMZAmount = 150; },
         "You Have  150  OMZ Plz Get or Buy  50  OMZ To Unlock The Box. "},
        {"KeyX1", [] { UniqueStar::UniqueStarAmount = 4; },
         "You Have  4  Unique Star Plz Get or Buy  1  Unique Star To Unlock The Box. "},
        {"ActichmentX9", [] { UniqueStar::UniqueStarAmount = 0; },
         "You Have  0  Unique Star Plz Get or Buy  1  Unique Star To Unlock The Box. "},
        {"CoinX200", [] { UniqueStar::UniqueStarAmount = 0; },
         "You Have  0  Unique Star Plz Get or Buy  1  Unique Star To Unlock . "},
        {"OMZX200", [] { UniqueStar::UniqueStarAmount = 0; },
         "You Have  0  Unique Star Plz Get or Buy  1  Unique Star To Unlock . "},
        {"LegendrayBookX2", [] { UniqueStar::UniqueStarAmount = 0; },
         "You Have  0  Unique Star Plz Get or Buy  1  Unique Star To Unlock . "},
        {"RareBookX8", [] { UniqueStar::UniqueStarAmount = 0; },
         "You Have  0  Unique Star Plz Get or Buy  1  Unique Star To Unlock . "},
        {"RareBookX1", [] { ScoreCoins::CoinsAmount = 399; },
         "You Have  399  Coin Plz Get or Buy  1  Coin To Unlock . "},
        {"bossTicket", [] { ScoreCoins::CoinsAmount = 399; },
         "You Have  399  Coin Plz Get or Buy  1  Coin To Unlock . "},
    };
    // Each part of the unique star's price one short while the other three are there:
    // none of them is taken.
    int* const parts[] = {&LegendryBook::LegendryBookAmount, &RaraBook::RaraBookAmount,
                          &ScoreCoins::CoinsAmount, &OmzAmount::OMZAmount};
    for (int* shortOne : parts) {
        // The pointer is captured by value, since these functions run in the loop further down,
        // after shortOne itself is gone.
        cases.push_back({"UniqueStarX1",
                         [shortOne] {
                             // Sets the full price of 1, 5, 1000 and 1000 and then takes one off
                             // the chosen part, so the row for coins holds 999 of them and enough
                             // of the rest.
                             LegendryBook::LegendryBookAmount = 1;
                             RaraBook::RaraBookAmount = 5;
                             ScoreCoins::CoinsAmount = OmzAmount::OMZAmount = 1000;
                             *shortOne -= 1;
                         },
                         "You Have to Get All the Requirement To Unlock. "});
    }
    for (const Case& c : cases) {
        // The brackets join the separator to the warning first, which makes a std::string; two
        // plain character pointers could not be added.
        SCOPED_TRACE(c.operation + (": " + c.warning));
        open();
        c.funds();
        // A marker value: a draw would overwrite it, so finding 77 after the tap shows that the
        // refusal came before any prize number was stored.
        theShop().rand = 77;
        const nlohmann::ordered_json before = dumpRegisters();
        buy(c.operation);
        ASSERT_TRUE(shown("Canvas/Warning"));
        EXPECT_EQ(text("Canvas/Warning/Info"), c.warning);
        EXPECT_EQ(dumpRegisters(), before);
        EXPECT_EQ(theShop().rand, 77);
        EXPECT_FALSE(shown("Canvas/Reward"));
        // open() deleted the file, so its presence here would mean that the refused purchase had
        // saved.
        EXPECT_FALSE(std::filesystem::exists(savePath()));
        tap("Canvas/Warning/Close/Label");
        EXPECT_FALSE(shown("Canvas/Warning"));
    }
}

// Exactly the price opens, and leaves nothing of that currency but the prize.
TEST_F(ShopScreen, ExactlyThePriceOpens) {
    struct Case {
        const char* operation;
        int* price;
        int cost;
        // The prize number to force for a box, or 0 for an exchange, which has nothing to draw.
        int prize;
    };
    // Each row's prize goes into another register than its price, which is what lets the test
    // expect exactly 0 afterwards. Prize 1 pays coins in all three boxes.
    const Case cases[] = {
        {"UniqueBox", &UniqueKey::UniqueKeyAmount, 1, 1},
        {"GoldBox", &key::KeyAmount, 1, 1},
        {"RareBox", &OmzAmount::OMZAmount, 200, 1},  // coins: no Omz back
        {"KeyX1", &UniqueStar::UniqueStarAmount, 5, 0},
        {"RareBookX1", &ScoreCoins::CoinsAmount, 400, 0},
        {"bossTicket", &ScoreCoins::CoinsAmount, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        open();
        *c.price = c.cost;
        // Nothing is queued for an exchange, as an unused value would stay behind for a later
        // draw.
        if (c.prize) engine::Random::queue(c.prize);
        buy(c.operation);
        EXPECT_FALSE(shown("Canvas/Warning"));
        EXPECT_TRUE(shown("Canvas/Reward"));
        EXPECT_EQ(*c.price, 0);
        expectSavedAsTheyStand();
    }
}

TEST_F(ShopScreen, EveryExchangeAndPackPaysItsFixedAmount) {
    using Price = std::vector<std::pair<const char*, int>>;
    // Prices are given as keys of the register dump so that they can be taken off a copy of it;
    // these two are shared by several rows.
    const Price star{{"UniqueStar.UniqueStarAmount", 1}}, coins{{"ScoreCoins.CoinsAmount", 400}};
    struct Case {
        const char* operation;
        Price price;
        const char* grant;
        int amount;
        const char* reveal;
        const char* value;
        const char* name;
    };
    // The packs have an empty price, so nothing may leave the registers when they are bought. The
    // unique star is the one row with four parts to its price.
    const Case cases[] = {
        {"KeyX1",
         {{"UniqueStar.UniqueStarAmount", 5}},
         "key.KeyAmount",
         1,
         "Legendry",
         "X1",
         "Gold Key"},
        {"ActichmentX9", star, "Actichment.ActichmentAmount", 9, "Legendry", "X9", "Actichment"},
        {"CoinX200", star, "ScoreCoins.CoinsAmount", 200, "Rara", "X200", "Coin"},
        {"OMZX200", star, "OmzAmount.OMZAmount", 200, "Rara", "X200", "OMZ"},
        {"LegendrayBookX2", star, "LegendryBook.LegendryBookAmount", 2, "Epiq", "X2",
         "Legendray Book"},
        {"RareBookX1", coins, "RaraBook.RaraBookAmount", 1, "Rara", "X1", "Rare Book"},
        {"RareBookX8", star, "RaraBook.RaraBookAmount", 8, "Rara", "X8", "Rare Book"},
        {"bossTicket", coins, "BossTicket.BossTicketAmount", 1, "Epiq", "X1", "Boss Ticket"},
        {"UniqueStarX1",
         {{"LegendryBook.LegendryBookAmount", 1},
          {"RaraBook.RaraBookAmount", 5},
          {"ScoreCoins.CoinsAmount", 1000},
          {"OmzAmount.OMZAmount", 1000}},
         "UniqueStar.UniqueStarAmount",
         1,
         "Legendry",
         "X1",
         "Unique Star"},
        {"UniqueKeyX2", {}, "UniqueKey.UniqueKeyAmount", 2, "Legendry", "X2", "Unique Key"},
        {"UniqueKeyX7", {}, "UniqueKey.UniqueKeyAmount", 7, "Legendry", "X7", "Unique Key"},
        {"UniqueStarX5", {}, "UniqueStar.UniqueStarAmount", 5, "Legendry", "X5", "Unique Star"},
        {"UniqueStarX25", {}, "UniqueStar.UniqueStarAmount", 25, "Legendry", "X25", "Unique Star"},
        {"UniqueStarX99", {}, "UniqueStar.UniqueStarAmount", 99, "Legendry", "X99", "Unique Star"},
        // Named for 100k, it gives one less.
        {"CoinX100k", {}, "ScoreCoins.CoinsAmount", 99999, "Legendry", "X99999", "Coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        open();
        // Enough of everything for any price, in amounts that show what was taken.
        ScoreCoins::CoinsAmount = OmzAmount::OMZAmount = 5000;
        UniqueStar::UniqueStarAmount = 50;
        LegendryBook::LegendryBookAmount = RaraBook::RaraBookAmount = 10;
        // These are set to 0 because UniqueKeyAmount starts at -1, and a counter raising it to 0
        // during the tap would look like a change that the row does not explain.
        key::KeyAmount = UniqueKey::UniqueKeyAmount = Actichment::ActichmentAmount = 0;
        nlohmann::ordered_json expected = dumpRegisters();
        buy(c.operation);
        EXPECT_EQ(value(c.reveal), c.value);
        EXPECT_EQ(name(c.reveal), c.name);
        // For UniqueStarX1 the coins and the OMZ go from 5000 to 4000, the legendary books from 10
        // to 9 and the rare books from 10 to 5, and the stars then rise from 50 to 51. Comparing
        // the whole dump also catches a change to any register the row does not name.
        for (const auto& [reg, n] : c.price) expected[reg] = expected[reg].get<int>() - n;
        expected[c.grant] = expected[c.grant].get<int>() + c.amount;
        EXPECT_EQ(dumpRegisters(), expected);
        expectSavedAsTheyStand();
    }
}

// A register at the top of its range stays there instead of wrapping round to a
// negative amount, which the counter would wipe to 0.
TEST_F(ShopScreen, AnAmountPastTheTopStaysAtTheTop) {
    // Five below the limit, so the pack's 99999 would overflow an int by far if it were simply
    // added.
    ScoreCoins::CoinsAmount = INT_MAX - 5;
    buy("CoinX100k");
    EXPECT_EQ(ScoreCoins::CoinsAmount, INT_MAX);
    // The counter's text is checked after another frame, so that it has had time to show the new
    // amount and to do any wiping.
    frames(1);
    EXPECT_EQ(text("Canvas/Coins"), "X" + std::to_string(INT_MAX));
    expectSavedAsTheyStand();
}

// Opened 1 s apart, the first reveal's end hides the panel while the second still
// has its labels up; the second clears its own a second later.
TEST_F(ShopScreen, TwoOpeningsCloseTogetherHideThePanelEarly) {
    // Both currencies are set at once because the two openings must happen on the same screen,
    // with no open() between them.
    OmzAmount::OMZAmount = 200;
    key::KeyAmount = 1;
    engine::Random::queue(1);  // rare box: 111 coins, the rare reveal
    buy("RareBox");
    seconds(1);
    engine::Random::queue(3);  // gold box: 25 actichments, the epic reveal
    buy("GoldBox");
    EXPECT_EQ(value("Rara"), "X111");
    EXPECT_EQ(value("Epiq"), "X25");
    // This is about 2.05 s after the first opening, just past the end of its reveal, but only 1.05
    // s after the second. The first reveal therefore clears the Rara labels and hides the shared
    // panel, while the Epiq labels and burst go on.
    seconds(1.05);
    EXPECT_FALSE(shown("Canvas/Reward"));
    EXPECT_FALSE(shown("Canvas/RewardBg"));
    EXPECT_EQ(value("Rara"), "");
    EXPECT_FALSE(bursting("Rare"));
    EXPECT_EQ(value("Epiq"), "X25") << "the second reveal's labels stay, hidden";
    EXPECT_TRUE(bursting("Epic"));
    // Now about 2.05 s after the second opening, so its own end has cleared its labels and stopped
    // its burst.
    seconds(1);
    EXPECT_EQ(value("Epiq"), "");
    EXPECT_EQ(name("Epiq"), "");
    EXPECT_FALSE(bursting("Epic"));
    EXPECT_FALSE(shown("Canvas/Reward"));
}

// With no hub there is nowhere to save: nothing is bought, and the log says why.
TEST_F(ShopScreen, WithoutAHubNothingIsBought) {
    world->remove(object("Hub"));
    // A frame runs between removing the hub and taking the dump, so that effects of the removal
    // are not mistaken for effects of the purchase.
    frames(1);
    const nlohmann::ordered_json before = dumpRegisters();
    // This pack takes nothing from the registers, so a refusal cannot be put down to a lack of
    // funds.
    buy("UniqueStarX99");
    EXPECT_EQ(dumpRegisters(), before);
    EXPECT_FALSE(shown("Canvas/Reward"));
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    EXPECT_EQ(errors().back(), "Shop: shop: no state hub to save to; nothing bought");
}

}  // namespace
