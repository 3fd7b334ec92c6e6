#pragma once
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reads and parses a JSON file (comments allowed). Throws ContentError with the file
// name and the line and column of a syntax error, or why the file could not be read.
nlohmann::json readJsonFile(const std::filesystem::path& file);
// Why `file` cannot be read whole, as "cannot be read: <cause>", or "" when it can be
// tried. Checked without opening it: a directory would read as empty text and a pipe
// would wait for a writer.
std::string unreadableFileCause(const std::filesystem::path& file);
// A path as messages show it: relative to the working directory where that is shorter.
std::string displayPath(const std::filesystem::path& file);
// The same for text that came from elsewhere; `source` names it in messages.
nlohmann::json parseJsonText(std::string_view text, const std::string& source);

}  // namespace engine
