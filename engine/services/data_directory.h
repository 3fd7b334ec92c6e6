#pragma once
// Where the per-user data of the game lives, by the XDG base directory rules.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The folder of the game's data under the user's data home: $XDG_DATA_HOME/<name>
// when that variable holds an absolute path (relative ones are ignored, as the rules
// say), else $HOME/.local/share/<name>, with the home directory from the user
// database when HOME is unset.
std::filesystem::path xdgDataDirectory(std::string_view name);

// Creates the directory and its missing parents; new ones are private to the user.
// Returns "" or one line naming the directory and what went wrong: it cannot be
// made, or the game may not read, write and search it.
std::string createDataDirectory(const std::filesystem::path& dir);

}  // namespace engine
