#pragma once
// Whole-file writes that never leave a half-written file, and bounded whole-file reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Writes bytes to a new temporary file in the target's directory, flushes it to disk,
// renames it over the target and flushes the directory. On failure returns a message
// naming the path and the cause; the temporary file is removed and the old target is
// untouched, except when only the final directory flush fails (the new file is then in
// place but may not survive a crash). nullopt on success. A symbolic link at the target
// is written through to the file it names; the new file keeps the old one's permissions;
// anything at the target but a regular file is refused.
std::optional<std::string> writeFileAtomic(const std::filesystem::path& target,
                                           std::span<const std::uint8_t> bytes);

// Removes the temporary files that writeFileAtomic left in `dir` when its process was
// killed midway: those of processes that no longer run. Those of this process and of
// running ones may be a write in progress and stay.
void removeStaleTemporaryFiles(const std::filesystem::path& dir);

// Reads a whole regular file of at most maxBytes into out. Returns a message on failure
// (missing, unreadable, not a regular file, larger than maxBytes).
std::optional<std::string> readFileBounded(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::vector<std::uint8_t>& out);

}  // namespace engine
