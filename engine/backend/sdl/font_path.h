#pragma once
// Finding the DejaVu Sans font on the system, without fontconfig.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The first DejaVuSans.ttf in the usual font folders (Debian's fonts-dejavu-core
// path first, then a bounded search of the system and user font folders).
std::optional<std::filesystem::path> findDejaVuFont();

// The message for a system where none was found: what is missing and where it looked.
std::string missingFontMessage();

}  // namespace engine
