/*
 * Accepts names of 1 to 64 characters from a fixed ASCII set, whatever the locale; refusing a
 * leading dot also rules out "..".
 */
#include "engine/backend/sdl/asset_name.h"

namespace engine {

bool isPlainAssetName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace engine
