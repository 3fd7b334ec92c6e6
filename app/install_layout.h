#pragma once
// Where the game finds what it ships with. An installed game lives in PREFIX/bin with
// its assets in PREFIX/share/platformer; a build tree has an `assets` link beside the
// executable. Both are found from the executable's own place, so a moved or
// packaged game never depends on the tree it was built in.
#include <filesystem>
#include <string>

// The assets folder beside the running executable, or an empty path and one line in
// `error` naming the places looked at.
std::filesystem::path findAssetsDir(std::string& error);

// The game's version, from the build.
extern const char* const kVersion;
