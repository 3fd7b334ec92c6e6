/*
 * Reads JSON from a file or from text and reports failures as ContentError, prefixed with the name
 * of the source. A file is checked for being a regular one before it is opened, then read whole
 * and handed to the text parser. Syntax errors already carry their line and column; for the
 * library's other errors the text is parsed a second time, only to learn where the reader stopped.
 */
#include "engine/core/json_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/content_error.h"

namespace engine {

namespace {

// The reader's messages begin "[json.exception.parse_error.101] "; ours do not.
std::string withoutExceptionId(const std::string& what) {
    size_t at = what.find("] ");
    return at == std::string::npos ? what : what.substr(at + 2);
}

// Finds where the reader gave up on text that it refused with an error carrying no
// place (a number too large for a double): a second pass that only listens for the error.
struct ErrorPlace : nlohmann::json_sax<nlohmann::json> {
    std::size_t offset = 0;
    // Returning true tells the reader to go on; the values themselves are dropped.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&,
                     const nlohmann::detail::exception&) override {
        // `at` counts the characters read so far; returning false ends the pass.
        offset = at;
        return false;
    }
};

// "at line 3, column 5: ", counted as the reader counts them.
std::string placeOfError(std::string_view text) {
    ErrorPlace sax;
    // The last argument allows comments, as parseJsonText does; otherwise this pass would stop at
    // the first comment instead of the real error.
    nlohmann::json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, false, true);
    std::string_view before = text.substr(0, std::min(sax.offset, text.size()));
    std::size_t line = 1 + std::count(before.begin(), before.end(), '\n');
    std::size_t lineStart = before.rfind('\n');
    std::size_t column =
        lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return "at line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

}  // namespace

nlohmann::json parseJsonText(std::string_view text, const std::string& source) {
    try {
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        // what() reads "... parse error at line 3, column 5: ..."
        throw ContentError(source + ": " + withoutExceptionId(e.what()));
    } catch (const nlohmann::json::exception& e) {
        // Reached by errors such as 1e999, which is valid syntax but too large for a double. The
        // parse_error handler must stay first, since this base type would catch those as well.
        throw ContentError(source + ": " + placeOfError(text) + withoutExceptionId(e.what()));
    }
}

std::string displayPath(const std::filesystem::path& file) {
    std::error_code ec;
    auto rel = std::filesystem::proximate(file, ec);
    // From /a/b, "/a/b/c.json" shows as "c.json"; from /x/y the relative form "../../a/b/c.json"
    // is longer, so the path stays as given.
    if (ec || rel.string().size() >= file.string().size()) return file.string();
    return rel.string();
}

std::string unreadableFileCause(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    if (!std::filesystem::is_regular_file(status)) return "cannot be read: not a regular file";
    return {};
}

nlohmann::json readJsonFile(const std::filesystem::path& file) {
    if (std::string cause = unreadableFileCause(file); !cause.empty())
        throw ContentError(displayPath(file) + ": " + cause);
    std::ifstream in(file, std::ios::binary);
    // Catches what the check above cannot see, such as a missing read permission.
    if (!in) throw ContentError(displayPath(file) + ": cannot be read (missing or no permission)");
    std::ostringstream text;
    text << in.rdbuf();
    return parseJsonText(text.str(), displayPath(file));
}

}  // namespace engine
