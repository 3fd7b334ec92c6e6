// A process killed at any moment of a save leaves a save file that loads and holds
// either the values before that save or after it, never a mix. SAVE_KILLS sets how
// many kills (scripts/kill-during-save runs a long series).
#include <csignal>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/file_writer.h"
#include "game/state/playerData.h"
#include "support/temp_dir.h"

namespace {

// A record whose members all follow from one number, so that a mix of two saves shows.
game::playerData recordOf(int n) {
    game::playerData d;
    d.coin = n;
    d.level = n;
    d.Omz = -n;
    d.experience = n * 3;
    d.IsEquiped = std::string(static_cast<std::size_t>(n % 97), 'e') + std::to_string(n);
    d.X10 = n % 2 == 1;
    d.X10000 = n % 3 == 0;
    return d;
}

// Saves n, n + 1, ... until killed, as the game does: on the file writer's thread.
[[noreturn]] void saveForever(const std::filesystem::path& file, int n) {
    engine::Log::setSink({});
    engine::Log::clear();
    engine::FileWriter writer;
    for (;; ++n) {
        writer.write(file, *game::encodePlayerData(recordOf(n)));
        writer.finish();
        if (!engine::Log::lines().empty()) std::_Exit(3);  // a failed write
    }
}

int killsWanted() {
    const char* text = std::getenv("SAVE_KILLS");
    return text ? std::atoi(text) : 100;
}

TEST(SaveUnderKill, EveryKillLeavesTheLastWholeSave) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "player.fun";
    ASSERT_EQ(game::writePlayerDataFile(file, recordOf(0)), std::nullopt);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int last = 0, advanced = 0;
    const int kills = killsWanted();
    for (int k = 0; k < kills; ++k) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) saveForever(file, last + 1);
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver failed on its own: " << status;

        auto loaded = game::readPlayerDataFile(file);
        ASSERT_TRUE(loaded) << "after kill " << k << ": " << loaded.error().describe();
        const int n = loaded->coin;
        ASSERT_EQ(*loaded, recordOf(n)) << "after kill " << k << ": a mix of saves";
        ASSERT_GE(n, last) << "after kill " << k << ": an older save came back";
        advanced += n > last;
        last = n;
        // What the game does when it opens its data directory.
        engine::removeStaleTemporaryFiles(dir.path());
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1u) << "temporary files were left behind";
    std::printf("%d kills, %d of them after at least one new save was whole; last save %d\n", kills,
                advanced, last);
}

}  // namespace
