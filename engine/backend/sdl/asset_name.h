#pragma once
// Names of sprite and sound assets as scene files give them ("coin", "shot"). A name
// becomes a file under its asset folder, so only plain names are accepted: letters,
// digits, '_', '-' and '.', not starting with '.'. Anything else could reach outside
// the folder.
#include <string_view>

namespace engine {

bool isPlainAssetName(std::string_view name);

}  // namespace engine
