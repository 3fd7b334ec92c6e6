/*
 * Looks for one font file on disk: a few fixed paths first, then a walk through the system and
 * user font folders. The folder list is built from the environment on each use, and the failure
 * message builds it the same way, so it names the folders the search tries. File system errors go
 * into an error code rather than being thrown, so an unreadable folder only moves the search on.
 */
#include "engine/backend/sdl/font_path.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace engine {

namespace {
constexpr const char* kFontFile = "DejaVuSans.ttf";

std::vector<std::filesystem::path> fontFolders() {
    std::vector<std::filesystem::path> dirs{"/usr/share/fonts", "/usr/local/share/fonts"};
    // XDG_DATA_HOME and HOME count only when not empty: an empty one would give a path relative to
    // the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        dirs.emplace_back(std::filesystem::path(dataHome) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        dirs.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
        dirs.emplace_back(std::filesystem::path(home) / ".fonts");
    }
    return dirs;
}
}  // namespace

std::optional<std::filesystem::path> findDejaVuFont() {
    std::error_code ec;
    const std::filesystem::path known[] = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    for (const auto& p : known)
        if (std::filesystem::is_regular_file(p, ec)) return p;
    // A bounded walk: font folders are small, but a link loop or a huge tree must not
    // hang the start.
    for (const auto& dir : fontFolders()) {
        if (!std::filesystem::is_directory(dir, ec)) continue;
        // Counted afresh for each folder, so a huge one does not use up the next one's share.
        int visited = 0;
        auto it = std::filesystem::recursive_directory_iterator(
            dir, std::filesystem::directory_options::skip_permission_denied, ec);
        for (; !ec && it != std::filesystem::recursive_directory_iterator() && visited < 20000;
             it.increment(ec), ++visited) {
            // Direct children have depth 0, so folders at depth 7 are looked at but not entered.
            if (it.depth() > 6) it.disable_recursion_pending();
            if (it->path().filename() == kFontFile && it->is_regular_file(ec)) return it->path();
        }
        ec.clear();
    }
    return std::nullopt;
}

std::string missingFontMessage() {
    std::string where;
    for (const auto& dir : fontFolders()) where += (where.empty() ? "" : ", ") + dir.string();
    return std::string("no font: ") + kFontFile + " was not found in " + where +
           " (install the package fonts-dejavu-core)";
}

}  // namespace engine
