/*
 * Checks how the hub carries the game's static registers to and from the save file, and how it
 * hides enemies, clears dangers and repairs displayed amounts. The save tests load a hub scene,
 * change registers, save through PlayerState::ps and then look at the file's bytes or load it
 * again and compare dumpRegisters(). Registers outlive a world, so a test that plays a new process
 * must call resetClassValues() between saving and loading. Writes run on another thread, so their
 * errors and bytes may arrive later than the call that asked for them.
 */
#include "game/state/PlayerState.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/services/atomic_file.h"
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
#include "support/run_process.h"

namespace {

using game::PlayerState;
using nlohmann::json;

// This is a snprintf format: %s takes the word true or false, and a literal percent sign added
// here would have to be doubled.
constexpr const char* kHub = R"({"objects": [{"name": "Hub", "components": [
    {"type": "PlayerState", "timeBar": 90, "LoadShots": %s}]}]})";

std::string hubScene(bool loadShots) {
    // The filled template is far shorter than 256 bytes. A longer one would be cut by snprintf
    // without an error, and the scene would then fail to parse.
    char buf[256];
    std::snprintf(buf, sizeof buf, kHub, loadShots ? "true" : "false");
    return buf;
}

std::vector<char> fileBytes(const std::filesystem::path& p) {
    // Binary mode and the stream buffer iterator keep every byte, white space included. A file
    // that cannot be opened gives an empty vector.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Whether a load (not only loadShots) restores a saved register.
bool savedByLoad(const std::string& name) {
    // The prefixes end in a dot, so only registers of these three owners match:
    // "ShotChoose.IsEquiped" gives false, while "ScoreCoins.CoinsAmount" gives true.
    for (const char* owner : {"ShotChoose.", "cardChoose.", "characterChoose."})
        if (name.starts_with(owner)) return false;
    return true;
}

// Gives every register of the save record a value of its own, unlike its default and
// unlike the others' (flags all true), and returns them by name.
json changeEverySavedRegister() {
    int n = 0;
    for (const game::RegisterLink& l : game::registerLinks()) {
        ++n;
        // The counter rises for every link, so no two numbers are equal: the first link would get
        // 1037, the second 1074. Two swapped numbers or names therefore show up in a round trip.
        // Flags have no such spread, which is why RegisterLinks below compares names.
        if (l.i) *l.i = 1000 + 37 * n;
        if (l.b) *l.b = true;
        if (l.s) *l.s = "Name" + std::to_string(n);
    }
    // The dump also holds registers that are not saved, so only the linked ones are copied out.
    // at() throws if a link names a register that the dump does not know.
    json all = game::dumpRegisters();
    json saved = json::object();
    for (const game::RegisterLink& l : game::registerLinks())
        if (!l.registerName.empty()) saved[l.registerName] = all.at(l.registerName);
    return saved;
}

class Hub : public testsupport::GameFixture {};

TEST_F(Hub, ProcessStartValuesOfTheRegisters) {
    // Taken before a scene is loaded, because a hub's start already changes some of these:
    // PetsAmount goes from -1 to 0.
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
        // This has to come before the lookup: operator[] on a non-const json object inserts null
        // for a missing key, which would also raise the size checked at the end.
        ASSERT_TRUE(r.contains(c.name)) << c.name;
        EXPECT_EQ(r[c.name], c.value) << c.name;
    }
    // A register added to or dropped from the dump changes this count and has to be entered here.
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
    // Without a file, these registers stay as the process started them. The -1 remains because
    // this scene has no OmzAmount display to repair it.
    EXPECT_EQ(r["OmzAmount.OMZAmount"], -1);
    EXPECT_EQ(r["ShotChoose.IsEquiped"], "Base");
}

TEST_F(Hub, SaveThenLoadShotsRestoresEveryRegister) {
    loadGameScene(hubScene(false));
    json saved = changeEverySavedRegister();
    PlayerState::ps->saveShot();
    // After the reset, every value compared below must have come from the file. The log is cleared
    // as well, since the first scene has already logged the missing save.
    game::resetClassValues();
    engine::Log::clear();

    makeGameWorld();
    loadInline(hubScene(true));
    json loaded = game::dumpRegisters();
    // Walks the saved values rather than the whole dump, so registers that are not part of the
    // record are left out of the comparison.
    for (auto& [name, value] : saved.items()) EXPECT_EQ(loaded[name], value) << name;
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Hub, LoadLeavesShotsCardsAndCharactersAsTheyAre) {
    loadGameScene(hubScene(false));
    json saved = changeEverySavedRegister();
    PlayerState::ps->save();
    game::resetClassValues();
    // "Spike" is neither the start value "Base" nor the name that was saved, so the final check
    // can tell a kept value from one that was reset or loaded.
    game::ShotChoose::IsEquiped = "Spike";

    makeGameWorld();
    loadInline(hubScene(false));
    json loaded = game::dumpRegisters();
    for (auto& [name, value] : saved.items()) {
        if (savedByLoad(name)) {
            EXPECT_EQ(loaded[name], value) << name;
        } else if (name != "ShotChoose.IsEquiped") {
            // The value in memory is the start value after the reset, and every saved value was
            // chosen to differ from its start value, so equality would mean that the load had
            // touched it.
            EXPECT_NE(loaded[name], value) << name << " should keep its value in memory";
        }
    }
    EXPECT_EQ(game::ShotChoose::IsEquiped, "Spike");
}

TEST_F(Hub, TheFourSavesWriteTheSameFileAndASecondSaveLeavesOnlyItself) {
    loadGameScene(hubScene(false));
    changeEverySavedRegister();
    auto& hub = *PlayerState::ps;
    std::vector<std::vector<char>> files;
    // The four share one signature, so pointers to them fit in one list. No register changes
    // between the calls, and each file must equal the first byte for byte.
    for (auto save : {&PlayerState::save, &PlayerState::saveShot, &PlayerState::saveChar,
                      &PlayerState::saveCards}) {
        (hub.*save)();
        files.push_back(fileBytes(savePath()));
    }
    for (auto& f : files) EXPECT_EQ(f, files[0]);

    // The same record is written twice: over the earlier file, then into an empty directory. Equal
    // bytes mean that nothing of the earlier file remains in the second save.
    game::ScoreCoins::CoinsAmount = 3;
    hub.save();
    auto second = fileBytes(savePath());
    testsupport::TempDir other;
    world->services().setDataDir(other.path());
    hub.save();
    // Waits for the writer before the file in the other directory is read; without it the read
    // could come before the write.
    world->services().finishWrites();
    EXPECT_EQ(second, fileBytes(other.path() / "player.fun"));
    auto entries = std::distance(std::filesystem::directory_iterator(dataDir.path()), {});
    EXPECT_EQ(entries, 1) << "only player.fun, no temporary file left";
}

TEST_F(Hub, EqualEquippedNamesAreWrittenOnceAndReadBackAsThatText) {
    loadGameScene(hubScene(false));
    PlayerState::ps->saveShot();  // both names are "Base"
    auto bytes = fileBytes(savePath());
    std::string text(bytes.begin(), bytes.end());
    // The first and the last occurrence coincide only if the text stands at one place. The load
    // below shows that both fields get their name from that one record.
    EXPECT_EQ(text.find("Base"), text.rfind("Base")) << "one string record";
    auto d = game::saveSystem::LoadData();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->IsEquiped, "Base");
    EXPECT_EQ(d->IsEquipedChar, "Base");
    EXPECT_FALSE(d->TimerReward.has_value());
}

TEST_F(Hub, DamagedOrForeignFilesAreRefusedAndChangeNothing) {
    loadGameScene(hubScene(false));
    changeEverySavedRegister();
    PlayerState::ps->saveShot();
    auto good = fileBytes(savePath());
    game::resetClassValues();
    // The snapshot holds start values, while the file holds changed ones, so even a partly applied
    // load would make the dumps differ.
    auto before = game::dumpRegisters();

    auto renamed = good;
    std::string asText(renamed.begin(), renamed.end());
    size_t at = asText.find("playerData");
    // The replacement has the same length as the name it covers, here 10 characters and 12 for the
    // member below. String lengths and offsets in the stream stay valid, so the name alone is what
    // is refused.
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
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before loadShots() opens it. Opening it this way also cuts off what the previous case
        // left.
        std::ofstream(savePath(), std::ios::binary)
            .write(c.bytes.data(), static_cast<long>(c.bytes.size()));
        engine::Log::clear();
        hub.loadShots();
        EXPECT_EQ(game::dumpRegisters(), before) << c.what;
        // An ASSERT, because the next check reads errors()[0], which must exist.
        ASSERT_EQ(errors().size(), c.logged ? 1u : 0u) << c.what;
        if (c.logged) {
            EXPECT_NE(errors()[0].find(savePath().string()), std::string::npos) << errors()[0];
        }
    }
}

// Every file in the save's folder whose name starts with "player.fun.unreadable-", by name.
std::vector<std::filesystem::path> setAside(const std::filesystem::path& save) {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(save.parent_path()))
        if (e.path().filename().string().starts_with("player.fun.unreadable-"))
            found.push_back(e.path());
    // Directory order is unspecified. The test below takes the last entry as the newest, so it
    // relies on the names sorting in the order in which the files were set aside.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(Hub, AFileThatFailedToLoadIsMovedAsideBeforeTheNextSaveAndAFewAreKept) {
    loadGameScene(hubScene(false));
    PlayerState::ps->saveShot();
    auto good = fileBytes(savePath());
    std::string asText(good.begin(), good.end());
    auto otherClass = good;
    std::copy_n("playerDatb", 10,
                otherClass.begin() + static_cast<long>(asText.find("playerData")));
    // A pipe first: it must neither hang the load nor block the save.
    std::filesystem::remove(savePath());
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // does so here.
    ASSERT_EQ(::mkfifo(savePath().c_str(), 0600), 0);
    const std::vector<std::vector<char>> damaged = {
        std::vector<char>(good.begin(), good.begin() + 40),
        otherClass,
        std::vector<char>(9, 'x'),
        {}};
    auto& hub = *object("Hub").getComponent<PlayerState>();
    // Round 0 meets the pipe, and round n meets damaged[n - 1], so four damaged files make five
    // rounds.
    for (std::size_t round = 0; round <= damaged.size(); ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            std::ofstream(savePath(), std::ios::binary)
                .write(damaged[round - 1].data(), static_cast<long>(damaged[round - 1].size()));
        }
        // The failed load has to come before the save, as it is what makes the next save move the
        // file aside instead of replacing it.
        hub.loadShots();
        // Each round saves its own amount, 100 to 104, so the load below cannot be satisfied by a
        // save from an earlier round.
        game::ScoreCoins::CoinsAmount = static_cast<int>(100 + round);
        engine::Log::clear();
        hub.saveShot();
        // The new save is in place and loads; the old file is beside it, whole.
        ASSERT_EQ(game::saveSystem::LoadData()->coin, static_cast<int>(100 + round));
        ASSERT_FALSE(errors().empty());
        const auto aside = setAside(savePath());
        ASSERT_FALSE(aside.empty());
        EXPECT_NE(errors()[0].find(aside.back().string()), std::string::npos) << errors()[0];
        // Round 0 set aside the pipe, which has no contents to compare and could block a read.
        if (round > 0) {
            EXPECT_EQ(fileBytes(aside.back()), damaged[round - 1]);
        }
        // A save after a good load replaces the file as usual.
        engine::Log::clear();
        hub.saveShot();
        // The LoadData() above read the new file successfully, so this save may replace it: the
        // list of files set aside must not grow.
        EXPECT_EQ(setAside(savePath()), aside);
    }
    // Only the newest few are kept.
    const auto kept = setAside(savePath());
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(game::saveSystem::kUnreadableKept));
    // The newest files are the tail of damaged, in the same order: kept[0] matches the entry
    // kept.size() places from its end. The index works only while the number kept is no larger
    // than damaged.size().
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(fileBytes(kept[i]), damaged[damaged.size() - kept.size() + i]);
}

TEST_F(Hub, AFailedWriteKeepsTheOldSaveAndSaysSo) {
    loadGameScene(hubScene(false));
    PlayerState::ps->save();
    auto old = fileBytes(savePath());
    game::ScoreCoins::CoinsAmount = 77;
    // The data directory turns into a file: nothing can be written there now.
    testsupport::TempDir other;
    // A regular file stands where the directory should be, so no file can be created beneath it,
    // whatever rights the test runs with.
    auto blocked = other.write("blocked", "not a directory");
    world->services().setDataDir(blocked);
    engine::Log::clear();
    PlayerState::ps->save();
    // The write fails on the writer's thread and reaches the log by the next frame.
    while (world->services().writing()) frames(1);
    frames(1);
    // The data directory itself reports that it cannot be made; the save says it failed.
    ASSERT_FALSE(errors().empty());
    EXPECT_TRUE(errors().back().starts_with("save failed: ")) << errors().back();
    EXPECT_EQ(fileBytes(savePath()), old);
}

// Saves are written off the frame; what a player does next still finds them.
TEST_F(Hub, TheLastOfABurstOfSavesIsWhatLoadsAndWhatASceneChangeOrQuittingLeaves) {
    loadGameScene(hubScene(false));
    // Looks the hub up through ps on each call instead of holding a reference, because the scene
    // change below replaces the hub.
    auto saveCoins = [](int coins) {
        game::ScoreCoins::CoinsAmount = coins;
        PlayerState::ps->save();  // the hub of the scene loaded last
    };
    // The coins in the file as it is now (no waiting), or -1 when it does not load.
    const auto file = dataDir.path() / "player.fun";
    auto coinsOnDisk = [&] {
        auto record = game::readPlayerDataFile(file);
        return record ? record->coin : -1;
    };
    // No frame runs between these saves or before the load, so the load must return the last
    // amount asked for, 50, even if an earlier write is still under way.
    for (int coins = 1; coins <= 50; ++coins) saveCoins(coins);
    auto loaded = game::saveSystem::LoadData();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->coin, 50) << "a load at once sees the last save";
    for (int coins = 51; coins <= 60; ++coins) saveCoins(coins);
    frames(1);
    EXPECT_EQ(game::readPlayerDataFile(savePath())->coin, 60);

    // A scene change waits for the write, so the new scene starts with it on disk.
    saveCoins(61);
    ASSERT_TRUE(world->loadSceneText(hubScene(false)));
    EXPECT_FALSE(world->services().writing());
    EXPECT_EQ(coinsOnDisk(), 61);

    // Quitting with a write pending: the world ends only once it is written.
    saveCoins(62);
    // Destroying the world must finish the pending write. There is no world to ask afterwards, so
    // the check reads the file through the path taken at the start.
    world.reset();
    EXPECT_EQ(coinsOnDisk(), 62);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDir.path()), {}), 1)
        << "no temporary file left";
}

TEST_F(Hub, ASaveOverTheSizeLimitFailsWithOneLineAndKeepsTheOldFile) {
    loadGameScene(hubScene(false));
    PlayerState::ps->saveShot();
    auto old = fileBytes(savePath());
    // The name alone is as long as the whole file may be, so with the rest of the record around it
    // the save is certain to exceed the limit.
    game::ShotChoose::IsEquiped = std::string(game::kMaxSaveFileBytes, 'x');
    engine::Log::clear();
    PlayerState::ps->saveShot();
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_TRUE(errors()[0].starts_with("save failed: ")) << errors()[0];
    EXPECT_NE(errors()[0].find("limit of 65536"), std::string::npos) << errors()[0];
    EXPECT_EQ(fileBytes(savePath()), old);
}

#ifdef SAVETOOL_BINARY
// A stream that is a well-formed playerData of exactly `size` bytes: a long equipped
// shot name fills it to the limit, and a longer library name passes it.
std::vector<std::uint8_t> recordOfSize(std::size_t size) {
    const std::size_t limit = game::kMaxSaveFileBytes;
    game::playerData d;
    d.IsEquiped = std::string(20000, 'x');
    // Grows the name by exactly the bytes still missing. If the record came to 22000 bytes, the
    // name would become 20000 + 65536 - 22000 = 63536 long. Starting from 20000 matters: string
    // lengths are stored seven bits to a byte, and from 16384 up they take three bytes, so the
    // prefix keeps its size and each added character adds one byte.
    d.IsEquiped->resize(20000 + limit - game::encodePlayerData(d)->size());
    auto atLimit = *game::encodePlayerData(d);
    EXPECT_EQ(atLimit.size(), limit);
    if (size == limit) return atLimit;
    auto doc = *engine::nrbf::decode(atLimit);
    engine::nrbf::Document longer;
    longer.rootId = doc.rootId;
    // Objects are copied in their order and with their ids, so references between them still hold.
    // Only class objects are rebuilt, with a longer library name.
    for (const auto& o : doc.objects()) {
        auto c = std::get_if<engine::nrbf::ClassObject>(&o);
        if (!c) {
            longer.add(o);
            continue;
        }
        // The class info is held by a shared pointer, so it is copied before it is changed;
        // otherwise the decoded document would change along with the new one.
        auto info = std::make_shared<engine::nrbf::ClassInfo>(*c->info);
        *info->library += std::string(size - limit, 'x');
        longer.add(engine::nrbf::ClassObject{c->id, info, c->values, 0});
    }
    auto bytes = *engine::nrbf::encode(longer);
    EXPECT_EQ(bytes.size(), size);
    return bytes;
}

TEST_F(Hub, TheGameAndSavetoolAgreeOnAFileAtAndJustOverTheSizeLimit) {
    loadGameScene(hubScene(true));
    auto& hub = *PlayerState::ps;
    for (std::size_t size : {game::kMaxSaveFileBytes, game::kMaxSaveFileBytes + 1}) {
        SCOPED_TRACE(size);
        bool loadable = size <= game::kMaxSaveFileBytes;
        auto bytes = recordOfSize(size);
        // The bytes go to the file directly, because the game's own save refuses a record above
        // the limit and could not produce the second case.
        ASSERT_EQ(engine::writeFileAtomic(savePath(), bytes), std::nullopt);
        game::resetClassValues();
        engine::Log::clear();
        hub.loadShots();
        // After the reset the name is "Base", and a loaded one has more than 20000 characters, so
        // any threshold in between tells the two apart.
        EXPECT_EQ(game::ShotChoose::IsEquiped.size() > 1000, loadable);
        EXPECT_EQ(errors().size(), loadable ? 0u : 1u);
        auto check = testsupport::runProcess(SAVETOOL_BINARY, {"check", savePath().string()}, "");
        EXPECT_EQ(check.exitCode, loadable ? 0 : 2) << check.err;
        if (!loadable) {
            // The tool must print the same sentence that the game logged, with only its own prefix
            // before it, so a change of wording has to reach both.
            EXPECT_EQ(check.err, "savetool: " + errors()[0] + "\n");
        }
    }
}
#endif

TEST_F(Hub, TheFirstLiveHubStaysAndAGoneOneCountsAsEmpty) {
    loadGameScene(R"({"objects": [{"name": "A", "components": [{"type": "PlayerState"}]},
                                  {"name": "B", "components": [{"type": "PlayerState"}]}]})");
    EXPECT_EQ(PlayerState::ps.get(), object("A").getComponent<PlayerState>());
    // The new scene destroys A and B, after which ps reads as empty and C may take the place that
    // B could not take while A was alive.
    loadInline(R"({"objects": [{"name": "C", "components": [{"type": "PlayerState"}]}]})");
    EXPECT_EQ(PlayerState::ps.get(), object("C").getComponent<PlayerState>());
}

TEST_F(Hub, EverthingDieHidesTheListedEnemiesAndRemovesEveryDanger) {
    // E1 is both listed and tagged as a danger, so it is the object that shows whether hiding
    // really comes before the removal by tag.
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
    // find() cannot tell hidden from removed, so this walks all objects. A removed E1 would not be
    // met here, and the count would stop at 1.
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
    // OMZAmount starts at -1. The frame that finds it negative sets it to 0 and writes a plain
    // "0"; the "X" comes with the next frame, when the amount is no longer negative. Coins start
    // at 0 and so read "X0" at once.
    frames(1);
    EXPECT_EQ(label("Omz"), "0");
    EXPECT_EQ(game::OmzAmount::OMZAmount, 0);
    EXPECT_EQ(label("Coins"), "X0");
    frames(1);
    EXPECT_EQ(label("Omz"), "X0");
    game::ScoreCoins::CoinsAmount = 1500;
    // The repair is not limited to the start value -1: -20 takes the same path, back to 0 and a
    // plain "0".
    game::OmzAmount::OMZAmount = -20;  // spent below zero elsewhere
    frames(1);
    EXPECT_EQ(label("Coins"), "X1500");
    EXPECT_EQ(label("Omz"), "0");
    EXPECT_EQ(game::OmzAmount::OMZAmount, 0);
}

}  // namespace

namespace {

// A member saves the register of its own name, but for the few whose register or
// mirror is named otherwise: a member linked to a neighbour's register (two flags
// swapped) would round-trip unnoticed.
TEST(RegisterLinks, EachMemberSavesTheRegisterOfItsName) {
    const std::map<std::string, std::string> renamed{
        {"coin", "ScoreCoins.CoinsAmount"},
        {"Omz", "OmzAmount.OMZAmount"},
        {"actichment", "Actichment.ActichmentAmount"},
        {"keys", "key.KeyAmount"},
        {"legendryBook", "LegendryBook.LegendryBookAmount"},
        {"raraBook", "RaraBook.RaraBookAmount"},
        {"uniqueKey", "UniqueKey.UniqueKeyAmount"},
        {"uniqueStar", "UniqueStar.UniqueStarAmount"},
        {"bossTicket", "BossTicket.BossTicketAmount"},
        {"SnackLevelFinshed", "SnacksStage.SnackFinsh"},
        {"ColosseumLevelFinshed", "ColosseumStage.ColosseumFinsh"},
        {"BossFinshed", "BossStage.BossFinsh"},
    };
    for (const game::RegisterLink& l : game::registerLinks()) {
        // The link without a register has nothing to compare. Requiring it to be TimerReward keeps
        // another member from losing its register unnoticed.
        if (l.registerName.empty()) {
            EXPECT_STREQ(l.member, "TimerReward");
            continue;
        }
        // A member not in the map must equal the part after the dot: "Timer.timeLeft" needs a
        // member called timeLeft.
        auto it = renamed.find(l.member);
        if (it != renamed.end())
            EXPECT_EQ(l.registerName, it->second);
        else
            EXPECT_EQ(l.registerName.substr(l.registerName.find('.') + 1), l.member);
    }
}

// The record's defaults are what a save writes from registers at their process-start
// values.
TEST_F(Hub, TheRecordDefaultsAreTheRegistersAtProcessStart) {
    // This hub belongs to no scene and no scene is loaded, so nothing has changed the registers
    // before the record is made from them.
    PlayerState hub;
    EXPECT_EQ(game::makePlayerData(hub), game::playerData{});
}

}  // namespace
