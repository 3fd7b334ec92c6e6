/*
 * Finds the assets folder from the link to the running executable, so the working directory and
 * the way the game was started do not matter. The first candidate holding a project.json wins.
 */
#include "app/install_layout.h"

#include <system_error>

const char* const kVersion = GAME_VERSION;

std::filesystem::path findAssetsDir(std::string& error) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "cannot find the running executable (/proc/self/exe: " + ec.message() +
                "); give --assets DIR";
        return {};
    }
    const std::filesystem::path bin = exe.parent_path();
    // For /opt/x/bin/game these are /opt/x/share/platformer, then /opt/x/bin/assets.
    const std::filesystem::path candidates[] = {bin.parent_path() / "share" / "platformer",
                                                bin / "assets"};
    // Through the build tree's link to the folder itself, so messages name the files
    // a person edits.
    for (const auto& dir : candidates)
        if (std::filesystem::is_regular_file(dir / "project.json", ec)) {
            std::filesystem::path real = std::filesystem::weakly_canonical(dir, ec);
            // If resolving fails, the path as first built is returned.
            return ec ? dir : real;
        }
    error = "no assets found beside " + exe.string() + " (looked in " + candidates[0].string() +
            " and " + candidates[1].string() + "); give --assets DIR";
    return {};
}
