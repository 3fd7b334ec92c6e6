/*
 * Works out the per-user data folder and creates it. xdgDataDirectory only computes a path,
 * falling back from the environment to the user database and then to the temporary directory.
 * createDataDirectory makes the missing levels and then checks access; an empty string means
 * success.
 */
#include "engine/services/data_directory.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {
std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call also returns 0 when the user has no entry, so `found` must be tested too.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return found->pw_dir;
    return {};
}
}  // namespace

std::filesystem::path xdgDataDirectory(std::string_view name) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / name;
    }
    std::filesystem::path home = homeDirectory();
    if (home.empty()) home = std::filesystem::temp_directory_path();
    return home / ".local" / "share" / name;
}

namespace {
std::string makeDirectories(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return {};
    // Each missing level is made private to the user.
    fs::path parent = dir.parent_path();
    // The root is its own parent and a relative path ends in an empty one; both stop the
    // recursion.
    if (!parent.empty() && parent != dir) {
        if (std::string error = makeDirectories(parent); !error.empty()) return error;
    }
    // The second test accepts a directory that someone else created since the first check.
    if (!fs::create_directory(dir, ec) && !fs::is_directory(dir, ec)) {
        return "cannot create the data directory " + dir.string() + ": " +
               (ec ? ec.message() : std::string("a file of that name is in the way"));
    }
    // Levels that already existed returned early, so their permissions are left alone.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    return {};
}
}  // namespace

std::string createDataDirectory(const std::filesystem::path& dir) {
    if (std::string error = makeDirectories(dir); !error.empty()) return error;
    // Saving needs to list, create and rename files in it.
    if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0)
        return "cannot use the data directory " + dir.string() + ": " + std::strerror(errno);
    return {};
}

}  // namespace engine
