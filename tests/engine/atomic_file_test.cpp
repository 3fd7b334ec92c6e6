// Whole-file writes through a temporary file and rename; bounded whole-file reads.
#include "engine/services/atomic_file.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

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
    ASSERT_EQ(engine::writeFileAtomic(file, bytesOf("second")), std::nullopt);
    std::vector<std::uint8_t> back;
    ASSERT_EQ(engine::readFileBounded(file, 100, back), std::nullopt);
    EXPECT_EQ(back, bytesOf("second"));
    EXPECT_EQ(entries(dir.path()), 1u);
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
    std::filesystem::create_directories(target / "inside");
    err = engine::writeFileAtomic(target, bytesOf("x"));
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find("not a regular file"), std::string::npos) << *err;
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(AtomicFile, ReadsAreBounded) {
    testsupport::TempDir dir;
    auto file = dir.write("big", std::string(1000, 'x'));
    std::vector<std::uint8_t> out;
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
