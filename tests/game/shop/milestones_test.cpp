// The milestone screen as a player uses it: taps on the claim buttons, the rewards in
// the registers and the save file, and the claimed marks after a restart.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "game/class_values.h"
#include "game/shop/Collect_reward_Claim.h"
#include "game/state/CounterDisplay.h"
#include "game/state/PlayerState.h"
#include "game/state/registerLinks.h"
#include "game/state/saveSystem.h"
#include "support/shipped_scene.h"

namespace {

using namespace game;

// Taps the claim buttons of the shipped milestone scene and compares the registers, the button
// labels, the sound counts and the save file before and after. The registers are statics that
// survive a scene load, so open() deletes the save file and resets them before loading; a test
// that skips open() and loads again plays a restart instead. One table of milestones feeds the
// tests of claiming, and the last test checks the text and bar that lead to the next threshold.
class MilestoneScreen : public testsupport::ShippedScene {
protected:
    void SetUp() override { open(); }
    void open() {
        std::filesystem::remove(savePath());
        resetClassValues();
        load("Milestones");
    }
    void claim(const std::string& milestone) { tap("Canvas/" + milestone + "/Claim/Label"); }
    // The claim button's label doubles as the mark: it reads CLAIM until the reward is taken and
    // Claimed afterwards, so claim() taps the same object that this reads.
    const std::string& mark(const std::string& milestone) {
        return text("Canvas/" + milestone + "/Claim/Label");
    }
    int claimSounds(const std::string& milestone) {
        return object("Canvas/" + milestone).getComponent<engine::AudioSource>()->playCount();
    }
};

// One row of the table. The name serves three times, as the object under Canvas, as the flag's key
// in the register dump and as the trace text; reward is also a key of that dump, while claimed
// points at the static flag itself and so stays valid across scene loads.
struct Milestone {
    const char* name;
    int threshold;
    const char* reward;
    int amount;
    bool* claimed;
};

using C = Collect_reward_Claim;
const Milestone kMilestones[] = {
    {"X10", 10, "OmzAmount.OMZAmount", 50, &C::X10},
    {"X30", 30, "ScoreCoins.CoinsAmount", 50, &C::X30},
    {"X50", 50, "OmzAmount.OMZAmount", 200, &C::X50},
    {"X100", 100, "BossTicket.BossTicketAmount", 3, &C::X100},
    {"X150", 150, "LegendryBook.LegendryBookAmount", 1, &C::X150},
    {"X200", 200, "UniqueStar.UniqueStarAmount", 1, &C::X200},
    {"X300", 300, "UniqueStar.UniqueStarAmount", 1, &C::X300},
    {"X400", 400, "UniqueStar.UniqueStarAmount", 2, &C::X400},
    {"X500", 500, "key.KeyAmount", 1, &C::X500},
    {"X1000", 1000, "key.KeyAmount", 1, &C::X1000},
    {"X2000", 2000, "key.KeyAmount", 1, &C::X2000},
    {"X5000", 5000, "key.KeyAmount", 1, &C::X5000},
    {"X10000", 10000, "UniqueKey.UniqueKeyAmount", 1, &C::X10000},
};

// One short, the warning names what is held and what is missing and nothing changes;
// at the threshold the reward comes, the flag goes up and both are saved in one write,
// and the actichments stay; a second press does nothing at all.
TEST_F(MilestoneScreen, EachMilestoneWarnsOneShortPaysAtItsThresholdAndOnlyOnce) {
    for (const Milestone& m : kMilestones) {
        SCOPED_TRACE(m.name);
        open();
        Actichment::ActichmentAmount = m.threshold - 1;
        // Taken after the amount is set, so the dump already holds the short amount and any
        // difference later comes from the tap.
        const nlohmann::ordered_json short_ = dumpRegisters();
        claim(m.name);
        ASSERT_TRUE(shown("Canvas/Warning"));
        EXPECT_EQ(text("Canvas/Warning/Info"),
                  "you only have  " + std::to_string(m.threshold - 1) +
                      "  Actichments You Need  1  more Actichments to Claim");
        EXPECT_EQ(dumpRegisters(), short_);
        EXPECT_EQ(mark(m.name), "CLAIM");
        EXPECT_EQ(claimSounds(m.name), 0);
        EXPECT_FALSE(std::filesystem::exists(savePath()));
        // The warning has to be closed here, or the check after the paying claim could not tell an
        // old popup from a new one.
        tap("Canvas/Warning/Close/Label");
        ASSERT_FALSE(shown("Canvas/Warning"));

        Actichment::ActichmentAmount = m.threshold;
        nlohmann::ordered_json expected = dumpRegisters();
        claim(m.name);
        EXPECT_FALSE(shown("Canvas/Warning"));
        // The reward is added to whatever the register held, so the expectation also holds for one
        // that starts at -1. Comparing whole dumps then shows that the reward and the flag are the
        // only two registers that moved.
        expected[m.reward] = expected[m.reward].get<int>() + m.amount;
        expected[std::string("Collect_reward_Claim.") + m.name] = true;
        EXPECT_EQ(dumpRegisters(), expected);
        EXPECT_EQ(mark(m.name), "Claimed");
        EXPECT_EQ(claimSounds(m.name), 1);
        auto saved = saveSystem::LoadData();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(*saved == makePlayerData(*PlayerState::ps));

        // With the file from the first claim gone, a second claim that saved would be seen by the
        // file coming back.
        std::filesystem::remove(savePath());
        claim(m.name);
        EXPECT_EQ(dumpRegisters(), expected);
        EXPECT_EQ(claimSounds(m.name), 1);
        EXPECT_FALSE(shown("Canvas/Warning"));
        EXPECT_FALSE(std::filesystem::exists(savePath())) << "a second claim saves nothing";
    }
}

TEST_F(MilestoneScreen, TenThousandActichmentsClaimEveryMilestoneAndStayTenThousand) {
    Actichment::ActichmentAmount = 10000;
    OmzAmount::OMZAmount = LegendryBook::LegendryBookAmount = UniqueStar::UniqueStarAmount =
        UniqueKey::UniqueKeyAmount = 0;  // from their -1 defaults: no counter here shows them
    // 10000 reaches the highest threshold, so the whole table can be claimed on one screen as long
    // as no claim spends actichments.
    for (const Milestone& m : kMilestones) {
        claim(m.name);
        EXPECT_TRUE(*m.claimed) << m.name;
        EXPECT_EQ(Actichment::ActichmentAmount, 10000) << m.name;
    }
    // These are sums over the table: 50 + 200 OMZ from X10 and X50, 1 + 1 + 2 stars from X200 to
    // X400, and four single keys from X500 to X5000.
    EXPECT_EQ(OmzAmount::OMZAmount, 250);
    EXPECT_EQ(ScoreCoins::CoinsAmount, 50);
    EXPECT_EQ(BossTicket::BossTicketAmount, 3);
    EXPECT_EQ(LegendryBook::LegendryBookAmount, 1);
    EXPECT_EQ(UniqueStar::UniqueStarAmount, 4);
    EXPECT_EQ(key::KeyAmount, 4);
    EXPECT_EQ(UniqueKey::UniqueKeyAmount, 1);
    EXPECT_EQ(saveSystem::LoadData()->actichment, 10000);
}

// A restart loads the flags from the file; the marks follow 0.3 s after the screen
// opens, and the claims stay claimed.
TEST_F(MilestoneScreen, ClaimedMarksReturnAfterARestart) {
    Actichment::ActichmentAmount = 500;
    claim("X10");
    claim("X500");
    resetClassValues();  // a new process: the registers at their defaults
    load("Milestones");
    // The two waits stand on either side of the 0.3 s delay: at 0.25 s the flags are loaded but
    // the label still reads CLAIM, and at 0.35 s the marks must have followed.
    seconds(0.25);
    EXPECT_EQ(mark("X10"), "CLAIM");
    EXPECT_TRUE(C::X10 && C::X500) << "loaded with the save file";
    seconds(0.1);
    for (const Milestone& m : kMilestones)
        EXPECT_EQ(mark(m.name), m.name == std::string("X10") || m.name == std::string("X500")
                                    ? "Claimed"
                                    : "CLAIM")
            << m.name;
    // The baseline is read after the restart, so it includes the 50 already paid and a second
    // payment would show as a rise.
    const int omz = OmzAmount::OMZAmount;
    claim("X10");
    EXPECT_EQ(OmzAmount::OMZAmount, omz);
}

TEST_F(MilestoneScreen, ShowsTheWayToTheNextMilestone) {
    struct Case {
        int have;
        std::string line;
        float min, max;
    };
    // The bar runs from the last milestone reached to the next one: 12 lies between 10 and 30 with
    // 18 to go. An amount equal to a threshold counts as reached, so 30 already aims at 50. Past
    // the last milestone both ends of the bar meet at 10000.
    const Case cases[] = {
        {0, "Next milestone 10: 10 more", 0, 10},
        {12, "Next milestone 30: 18 more", 10, 30},
        {30, "Next milestone 50: 20 more", 30, 50},
        {9999, "Next milestone 10000: 1 more", 5000, 10000},
        {10000, "Every milestone reached", 10000, 10000},
    };
    for (const Case& c : cases) {
        Actichment::ActichmentAmount = c.have;
        // The amount is written straight into the register, so a frame has to run before the text
        // and the bar can show it.
        frames(1);
        EXPECT_EQ(text("Canvas/NextText"), c.line);
        auto* bar = object("Canvas/NextBar").getComponent<engine::Slider>();
        EXPECT_EQ(bar->minValue(), c.min) << c.have;
        EXPECT_EQ(bar->maxValue(), c.max) << c.have;
        EXPECT_EQ(bar->value(), static_cast<float>(std::min(c.have, 10000))) << c.have;
    }
}

}  // namespace
