// Whole-file writes through a temporary file and rename; bounded whole-file reads.
#include "engine/services/atomic_file.h"

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

// Copies the characters only; no terminating zero is added, so sizes match the text.
std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// Counts direct children without descending. Names starting with a dot count too, so a temporary
// file left behind raises the number.
std::size_t entries(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

}  // namespace

TEST(AtomicFile, WritesAndReplacesWithoutLeavingTemporaryFiles) {
    testsupport::TempDir dir;
    auto file = dir.path() / "player.fun";
    ASSERT_EQ(engine::writeFileAtomic(file, bytesOf("first, longer content")), std::nullopt);
    // Six bytes replace twenty-one: if the old file were overwritten in place without being cut,
    // its tail would show up in the read below.
    ASSERT_EQ(engine::writeFileAtomic(file, bytesOf("second")), std::nullopt);
    std::vector<std::uint8_t> back;
    ASSERT_EQ(engine::readFileBounded(file, 100, back), std::nullopt);
    EXPECT_EQ(back, bytesOf("second"));
    EXPECT_EQ(entries(dir.path()), 1u);
    // Empty content is a valid write and gives an empty file. The vector still holds the six bytes
    // of "second" here, so the check also proves that a read replaces what was in it.
    ASSERT_EQ(engine::writeFileAtomic(file, {}), std::nullopt);
    ASSERT_EQ(engine::readFileBounded(file, 100, back), std::nullopt);
    EXPECT_TRUE(back.empty());
}

TEST(AtomicFile, AFailedWriteLeavesTheOldStateAndNoTemporaryFile) {
    testsupport::TempDir dir;
    // The directory does not exist: nothing can be created.
    auto missing = dir.path() / "no" / "player.fun";
    auto err = engine::writeFileAtomic(missing, bytesOf("x"));
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find((dir.path() / "no").string()), std::string::npos) << *err;
    // The target is a directory: it is refused and stays as it was.
    auto target = dir.path() / "player.fun";
    // The child directory lets the test see that the refused target kept its contents, not just
    // its name.
    std::filesystem::create_directories(target / "inside");
    err = engine::writeFileAtomic(target, bytesOf("x"));
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("not a regular file"), std::string::npos) << *err;
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    // The one entry is the target directory itself: neither a temporary file nor the missing "no"
    // directory was created.
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(AtomicFile, AWriteGoesThroughALinkAndKeepsTheFilesPermissions) {
    testsupport::TempDir dir;
    auto real = dir.write("elsewhere/save.bin", "old");
    // Set explicitly so that the expected mode does not depend on the umask of whoever runs the
    // tests.
    std::filesystem::permissions(
        real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    auto link = dir.path() / "player.fun";
    std::filesystem::create_symlink(real, link);
    ASSERT_EQ(engine::writeFileAtomic(link, bytesOf("new")), std::nullopt);
    // A rename onto the link's own path would have replaced the link with a plain file and left
    // the real file old.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::vector<std::uint8_t> back;
    ASSERT_EQ(engine::readFileBounded(real, 100, back), std::nullopt);
    EXPECT_EQ(back, bytesOf("new"));
    EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(AtomicFile, TemporaryFilesOfProcessesThatAreGoneAreRemoved) {
    testsupport::TempDir dir;
    // The child exists only to supply a process id that is no longer running. It must be reaped
    // before the cleanup, because an exited child keeps its id until it is waited for.
    const pid_t gone = ::fork();
    // Leaves without running the exit handlers or flushing the buffers copied from the test
    // process.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // This id belongs to the running test, so the file counts as a write still under way and must
    // survive.
    const std::string ours = ".player.fun.tmp-" + std::to_string(::getpid()) + "-0-1";
    const std::string stale = ".player.fun.tmp-" + std::to_string(gone) + "-3-77";
    // Not of our naming, though one names the same process.
    for (const std::string& name : {std::string("player.fun"), std::string(".player.fun.tmp-x"),
                                    "notes.tmp-" + std::to_string(gone) + "-2"})
        dir.write(name, "kept");
    dir.write(ours, "in progress");
    dir.write(stale, "left by a kill");
    engine::removeStaleTemporaryFiles(dir.path());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / stale));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ours));
    // The three names that do not fit the pattern plus our own file; only the stale one went.
    EXPECT_EQ(entries(dir.path()), 4u);
}

TEST(AtomicFile, ReadsAreBounded) {
    testsupport::TempDir dir;
    auto file = dir.write("big", std::string(1000, 'x'));
    std::vector<std::uint8_t> out;
    // The limit is inclusive: 1000 bytes fit a limit of 1000, and 999 is refused with an error
    // instead of a shortened result.
    EXPECT_EQ(engine::readFileBounded(file, 1000, out), std::nullopt);
    EXPECT_EQ(out.size(), 1000u);
    auto err = engine::readFileBounded(file, 999, out);
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("more than 999"), std::string::npos) << *err;
    EXPECT_TRUE(engine::readFileBounded(dir.path(), 1000, out).has_value());  // not a regular file
    err = engine::readFileBounded(dir.path() / "none", 1000, out);
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("No such file"), std::string::npos) << *err;
}
