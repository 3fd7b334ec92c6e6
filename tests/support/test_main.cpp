#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A test that forgets to give its world a data directory of its own must never read
    // or write the player's save: the user's data directory points into a folder of
    // this run's own.
    std::string dir = (std::filesystem::temp_directory_path() / "platformer-tests-XXXXXX").string();
    const bool haveDir = mkdtemp(dir.data()) != nullptr;
    if (haveDir) setenv("XDG_DATA_HOME", dir.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (haveDir) std::filesystem::remove_all(dir, ignored);
    return result;
}
