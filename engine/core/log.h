#pragma once
// The log: plain and error lines. The app prints them as they come; tests capture
// them. Process-wide, like the host engine's console.
#include <functional>
#include <initializer_list>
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
    // A line made of these parts in order, put together without a string of its own:
    // for lines written during play (a spawn, a hit), which must not allocate.
    static void info(std::initializer_list<std::string_view> parts);

    // Whether lines are kept for lines() and contains() (by default they are, for
    // tests); the game keeps none, so that writing a line during play allocates
    // nothing once the longest line so far has been written.
    static void keepLines(bool keep);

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
    static void write(bool error, std::initializer_list<std::string_view> parts);
};

}  // namespace engine
