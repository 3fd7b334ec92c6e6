#include "engine/core/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/content_error.h"

namespace engine {

nlohmann::json parseJsonText(std::string_view text, const std::string& source) {
    try {
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
        std::string what = e.what();
        size_t at = what.find("] ");
        if (at != std::string::npos) what = what.substr(at + 2);
        throw ContentError(source + ": " + what);
    }
}

std::string displayPath(const std::filesystem::path& file) {
    std::error_code ec;
    auto rel = std::filesystem::proximate(file, ec);
    if (ec || rel.string().size() >= file.string().size()) return file.string();
    return rel.string();
}

nlohmann::json readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(displayPath(file) + ": cannot be read (missing or no permission)");
    std::ostringstream text;
    text << in.rdbuf();
    return parseJsonText(text.str(), displayPath(file));
}

}  // namespace engine
