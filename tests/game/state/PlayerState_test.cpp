#include "game/state/PlayerState.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/class_values.h"
#include "game/combat/HitCounter.h"
#include "game/loadout/ShotChoose.h"
#include "game/loadout/cardChoose.h"
#include "game/loadout/characterChoose.h"
#include "game/shop/Collect_reward_Claim.h"
#include "game/stages/BossStage.h"
#include "game/stages/ColosseumStage.h"
#include "game/stages/LevelUp.h"
#include "game/stages/SnacksStage.h"
#include "game/stages/Timer.h"
#include "game/state/CounterDisplay.h"
#include "game/state/registerLinks.h"
#include "game/state/saveSystem.h"
#include "support/game_fixture.h"

namespace {

using game::PlayerState;
using nlohmann::json;

constexpr const char* kHub = R"({"objects": [{"name": "Hub", "components": [
    {"type": "PlayerState", "timeBar": 90, "LoadShots": %s}]}]})";

std::string hubScene(bool loadShots) {
    char buf[256];
    std::snprintf(buf, sizeof buf, kHub, loadShots ? "true" : "false");
    return buf;
}

std::vector<char> fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Registers that the save file holds, and what each is restored by.
bool savedByLoad(const std::string& name) {
    for (const char* owner : {"ShotChoose.", "cardChoose.", "characterChoose."})
        if (name.starts_with(owner)) return false;
    return true;
}
bool notSaved(const std::string& name) {
    for (const char* n : {"petsCollect.PetsAmount", "Timer.timeLeft", "HitCounter.hitCount",
                          "wepn.shotName", "charEquip.CharName"})
        if (name == n) return true;
    return name.starts_with("EnemyDamaged.") || name.starts_with("BossDamgad.");
}

// Gives every register a value unlike its default, and returns them all.
json changeEveryRegister() {
    game::ScoreCoins::CoinsAmount = 1500;
    game::OmzAmount::OMZAmount = 7;
    game::UniqueKey::UniqueKeyAmount = 3;
    game::UniqueStar::UniqueStarAmount = 44;
    game::Actichment::ActichmentAmount = 210;
    game::LegendryBook::LegendryBookAmount = 2;
    game::RaraBook::RaraBookAmount = 5;
    game::BossTicket::BossTicketAmount = 4;
    game::key::KeyAmount = 9;
    game::LevelUp::level = 6;
    game::LevelUp::experience = 33;
    game::LevelUp::experienceNeededToLevelUp = 290;
    game::SnacksStage::SnackFinsh = 12;
    game::ColosseumStage::ColosseumFinsh = 3;
    game::BossStage::BossFinsh = 2;
    for (bool* b : {&game::Collect_reward_Claim::X10, &game::Collect_reward_Claim::X100,
                    &game::Collect_reward_Claim::X10000, &game::ShotChoose::IsUnlockNova,
                    &game::ShotChoose::IsUnlockIce, &game::ShotChoose::IsUnlockBlackHole,
                    &game::cardChoose::IsPressdBig, &game::cardChoose::IsPressdWorthLess,
                    &game::cardChoose::IsUnlockBig, &game::cardChoose::IsUnlockSense,
                    &game::characterChoose::IsUnlockRoi, &game::characterChoose::IsUnlockbanda})
        *b = true;
    game::ShotChoose::IsEquiped = "Nova";
    game::characterChoose::IsEquipedChar = "Roi";
    game::cardChoose::NoOfEquipedCard = 2;
    return game::dumpRegisters();
}

class Hub : public testsupport::GameFixture {};

TEST_F(Hub, ProcessStartValuesOfTheRegisters) {
    json r = game::dumpRegisters();
    struct Case {
        const char* name;
        json value;
    } cases[] = {
        {"ScoreCoins.CoinsAmount", 0},
        {"OmzAmount.OMZAmount", -1},
        {"UniqueKey.UniqueKeyAmount", -1},
        {"UniqueStar.UniqueStarAmount", -1},
        {"Actichment.ActichmentAmount", -1},
        {"LegendryBook.LegendryBookAmount", -1},
        {"RaraBook.RaraBookAmount", -1},
        {"BossTicket.BossTicketAmount", 0},
        {"key.KeyAmount", 0},
        {"petsCollect.PetsAmount", -1},
        {"LevelUp.experienceNeededToLevelUp", 0},
        {"Timer.timeLeft", 0.0},
        {"ShotChoose.IsEquiped", "Base"},
        {"wepn.shotName", "Base"},
        {"characterChoose.IsEquipedChar", "Base"},
        {"charEquip.CharName", "Base"},
        {"cardChoose.NoOfEquipedCard", 0},
        {"Collect_reward_Claim.X5000", false},
        {"EnemyDamaged.critDmg", 0.0},
        {"BossDamgad.Dodge", 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(r.contains(c.name)) << c.name;
        EXPECT_EQ(r[c.name], c.value) << c.name;
    }
    EXPECT_EQ(r.size(), 81u) << r.dump();
}

TEST_F(Hub, FirstStartWithoutASaveFile) {
    loadGameScene(hubScene(false));
    EXPECT_TRUE(PlayerState::ps);
    EXPECT_EQ(PlayerState::ps.get(), object("Hub").getComponent<PlayerState>());
    EXPECT_EQ(game::petsCollect::PetsAmount, 0);
    EXPECT_EQ(game::HitCounter::hitCount, 0);
    EXPECT_EQ(game::Timer::timeLeft, 90.0f);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], "not found save" + savePath().string());
    json r = game::dumpRegisters();
    EXPECT_EQ(r["OmzAmount.OMZAmount"], -1);
    EXPECT_EQ(r["ShotChoose.IsEquiped"], "Base");
}

TEST_F(Hub, SaveThenLoadShotsRestoresEveryRegister) {
    loadGameScene(hubScene(false));
    json saved = changeEveryRegister();
    PlayerState::ps->saveShot();
    game::resetClassValues();
    engine::Log::clear();

    makeGameWorld();
    loadInline(hubScene(true));
    json loaded = game::dumpRegisters();
    for (auto& [name, value] : saved.items()) {
        if (notSaved(name)) continue;
        EXPECT_EQ(loaded[name], value) << name;
    }
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Hub, LoadLeavesShotsCardsAndCharactersAsTheyAre) {
    loadGameScene(hubScene(false));
    json start = game::dumpRegisters();
    json saved = changeEveryRegister();
    PlayerState::ps->save();
    game::resetClassValues();
    game::ShotChoose::IsEquiped = "Spike";

    makeGameWorld();
    loadInline(hubScene(false));
    json loaded = game::dumpRegisters();
    for (auto& [name, value] : saved.items()) {
        if (notSaved(name) || value == start[name]) continue;
        if (savedByLoad(name)) {
            EXPECT_EQ(loaded[name], value) << name;
        } else if (name != "ShotChoose.IsEquiped") {
            EXPECT_NE(loaded[name], value) << name << " should keep its value in memory";
        }
    }
    EXPECT_EQ(game::ShotChoose::IsEquiped, "Spike");
}

TEST_F(Hub, TheFourSavesWriteTheSameFileAndASecondSaveLeavesOnlyItself) {
    loadGameScene(hubScene(false));
    changeEveryRegister();
    auto& hub = *PlayerState::ps;
    std::vector<std::vector<char>> files;
    for (auto save : {&PlayerState::save, &PlayerState::saveShot, &PlayerState::saveChar,
                      &PlayerState::saveCards}) {
        (hub.*save)();
        files.push_back(fileBytes(savePath()));
    }
    for (auto& f : files) EXPECT_EQ(f, files[0]);

    game::ScoreCoins::CoinsAmount = 3;
    hub.save();
    auto second = fileBytes(savePath());
    testsupport::TempDir other;
    world->services().setDataDir(other.path());
    hub.save();
    EXPECT_EQ(second, fileBytes(other.path() / "player.fun"));
    auto entries = std::distance(std::filesystem::directory_iterator(dataDir.path()), {});
    EXPECT_EQ(entries, 1) << "only player.fun, no temporary file left";
}

TEST_F(Hub, EqualEquippedNamesAreWrittenOnceAndReadBackAsThatText) {
    loadGameScene(hubScene(false));
    PlayerState::ps->saveShot();  // both names are "Base"
    auto bytes = fileBytes(savePath());
    std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("Base"), text.rfind("Base")) << "one string record";
    auto d = game::saveSystem::LoadData();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->IsEquiped, "Base");
    EXPECT_EQ(d->IsEquipedChar, "Base");
    EXPECT_FALSE(d->TimerReward.has_value());
}

TEST_F(Hub, DamagedOrForeignFilesAreRefusedAndChangeNothing) {
    loadGameScene(hubScene(false));
    changeEveryRegister();
    PlayerState::ps->saveShot();
    auto good = fileBytes(savePath());
    game::resetClassValues();
    auto before = game::dumpRegisters();

    auto renamed = good;
    std::string asText(renamed.begin(), renamed.end());
    size_t at = asText.find("playerData");
    std::copy_n("playerDatb", 10, renamed.begin() + static_cast<long>(at));
    auto member = good;
    at = asText.find("IsUnlockNova");
    std::copy_n("IsUnlockNovb", 12, member.begin() + static_cast<long>(at));
    struct Case {
        const char* what;
        std::vector<char> bytes;
        bool logged;  // a stream of another class is passed over silently
    } cases[] = {
        {"truncated",
         std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), true},
        {"another class", renamed, false},
        {"another member list", member, true},
        {"empty", {}, true},
        {"not a stream", std::vector<char>(100, 'x'), true},
    };
    auto& hub = *object("Hub").getComponent<PlayerState>();
    for (const auto& c : cases) {
        std::ofstream(savePath(), std::ios::binary)
            .write(c.bytes.data(), static_cast<long>(c.bytes.size()));
        engine::Log::clear();
        hub.loadShots();
        EXPECT_EQ(game::dumpRegisters(), before) << c.what;
        ASSERT_EQ(errors().size(), c.logged ? 1u : 0u) << c.what;
        if (c.logged) {
            EXPECT_NE(errors()[0].find(savePath().string()), std::string::npos) << errors()[0];
        }
    }
}

TEST_F(Hub, AFailedWriteKeepsTheOldSaveAndSaysSo) {
    loadGameScene(hubScene(false));
    PlayerState::ps->save();
    auto old = fileBytes(savePath());
    game::ScoreCoins::CoinsAmount = 77;
    // The data directory turns into a file: nothing can be written there now.
    testsupport::TempDir other;
    auto blocked = other.write("blocked", "not a directory");
    world->services().setDataDir(blocked);
    engine::Log::clear();
    PlayerState::ps->save();
    // The data directory itself reports that it cannot be made; the save says it failed.
    ASSERT_FALSE(errors().empty());
    EXPECT_TRUE(errors().back().starts_with("save failed: ")) << errors().back();
    EXPECT_EQ(fileBytes(savePath()), old);
}

TEST_F(Hub, TheFirstLiveHubStaysAndAGoneOneCountsAsEmpty) {
    loadGameScene(R"({"objects": [{"name": "A", "components": [{"type": "PlayerState"}]},
                                  {"name": "B", "components": [{"type": "PlayerState"}]}]})");
    EXPECT_EQ(PlayerState::ps.get(), object("A").getComponent<PlayerState>());
    loadInline(R"({"objects": [{"name": "C", "components": [{"type": "PlayerState"}]}]})");
    EXPECT_EQ(PlayerState::ps.get(), object("C").getComponent<PlayerState>());
}

TEST_F(Hub, EverthingDieHidesTheListedEnemiesAndRemovesEveryDanger) {
    loadGameScene(R"({"objects": [
        {"name": "Hub", "components": [{"type": "PlayerState", "RespawnEnemy": ["@E1", "@E2"],
                                        "gameOver": "@GameOver"}]},
        {"name": "E1", "tag": "danger"}, {"name": "E2"},
        {"name": "D", "tag": "danger"}, {"name": "B", "tag": "bite_danger"},
        {"name": "S", "tag": "sowrd_danger"}, {"name": "P", "tag": "pets"},
        {"name": "Coin", "tag": "coin"}, {"name": "GameOver", "shown": false}]})");
    PlayerState::ps->EverthingDie();
    frames(1);
    for (const char* gone : {"E1", "E2", "D", "B", "S", "P"})
        EXPECT_EQ(world->find(gone), nullptr) << gone;
    EXPECT_NE(world->find("Coin"), nullptr);
    // The listed enemies are hidden first, so finding by tag no longer sees them:
    // they stay, hidden, and can come back.
    int hidden = 0;
    for (auto& o : world->objects())
        if (o->name == "E1" || o->name == "E2") hidden += !o->activeSelf();
    EXPECT_EQ(hidden, 2);

    PlayerState::ps->loseMenu();
    EXPECT_NE(world->find("GameOver"), nullptr);
}

TEST_F(Hub, DisplaysRepairNegativeAmountsAndShowX) {
    loadGameScene(R"({"objects": [
        {"name": "Omz", "components": [{"type": "TextLabel"}, {"type": "OmzAmount"}]},
        {"name": "Coins", "components": [{"type": "TextLabel"}, {"type": "ScoreCoins"}]}]})");
    auto label = [&](const char* n) { return object(n).getComponent<engine::TextLabel>()->text; };
    frames(1);
    EXPECT_EQ(label("Omz"), "0");
    EXPECT_EQ(game::OmzAmount::OMZAmount, 0);
    EXPECT_EQ(label("Coins"), "X0");
    frames(1);
    EXPECT_EQ(label("Omz"), "X0");
    game::ScoreCoins::CoinsAmount = 1500;
    game::OmzAmount::OMZAmount = -20;  // spent below zero elsewhere
    frames(1);
    EXPECT_EQ(label("Coins"), "X1500");
    EXPECT_EQ(label("Omz"), "0");
    EXPECT_EQ(game::OmzAmount::OMZAmount, 0);
}

}  // namespace

namespace {

// The links are a second list in record order: each must be of its member's kind.
TEST(RegisterLinks, FollowTheRecordMemberForMember) {
    const auto& fields = game::playerDataFields();
    const auto& links = game::registerLinks();
    using Kind = game::playerDataField::Kind;
    for (size_t n = 0; n < fields.size(); ++n) {
        const auto& l = links[n];
        bool never = l.group == game::RegisterLink::Never;
        switch (fields[n].kind) {
            case Kind::Int32:
                EXPECT_TRUE(l.i && l.mi) << fields[n].name;
                break;
            case Kind::Boolean:
                EXPECT_TRUE(l.b && l.mb) << fields[n].name;
                break;
            case Kind::String:
                EXPECT_TRUE((l.s || never) && l.ms) << fields[n].name;
                break;
        }
    }
}

}  // namespace
