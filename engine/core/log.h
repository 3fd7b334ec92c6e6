#pragma once
// The log: plain and error lines. The app prints them as they come; tests capture
// them. Process-wide, like the host engine's console.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogLine {
    bool error = false;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text);
    static void error(std::string_view text);

    // Where lines go besides the kept list. Default: standard error, for every line.
    // Set an empty function to keep lines silent.
    static void setSink(std::function<void(const LogLine&)> sink);
    static void printToConsole();

    // The lines written since the last clear(), oldest first. At most kMaxKept are
    // kept; older ones are dropped, so a long run cannot grow the log without bound.
    static const std::vector<LogLine>& lines();
    static bool contains(std::string_view text);  // any kept line equal to text
    static void clear();

    static constexpr size_t kMaxKept = 4096;

private:
    static void write(bool error, std::string_view text);
};

}  // namespace engine
