#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
    std::vector<LogLine> lines;
    std::function<void(const LogLine&)> sink;
    bool keep = true;
    LogLine unkept;  // the line handed to the sink when none are kept; its text is reused
};
LogState& state() {
    static LogState s;
    return s;
}
// Every line goes to standard error: standard output carries only what a flag asked
// to print (the dumps, the timedemo's figures).
void consoleSink(const LogLine& line) {
    std::fwrite(line.text.data(), 1, line.text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}
}  // namespace

void Log::info(std::string_view text) { write(false, {text}); }
void Log::info(std::initializer_list<std::string_view> parts) { write(false, parts); }
void Log::error(std::string_view text) { write(true, {text}); }

void Log::write(bool error, std::initializer_list<std::string_view> parts) {
    auto& s = state();
    LogLine* line = &s.unkept;
    if (s.keep) {
        if (s.lines.size() >= kMaxKept)
            s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxKept / 2);
        line = &s.lines.emplace_back();
    }
    line->error = error;
    line->text.clear();
    for (std::string_view part : parts) line->text += part;
    if (s.sink) s.sink(*line);
}

void Log::keepLines(bool keep) {
    auto& s = state();
    s.keep = keep;
    if (keep) return;
    s.lines.clear();
    // Room for the lines written in play (longer ones grow it once).
    s.unkept.text.reserve(256);
}

void Log::setSink(std::function<void(const LogLine&)> sink) { state().sink = std::move(sink); }
void Log::printToConsole() { state().sink = consoleSink; }
const std::vector<LogLine>& Log::lines() { return state().lines; }
void Log::clear() { state().lines.clear(); }

bool Log::contains(std::string_view text) {
    for (const auto& l : state().lines)
        if (l.text == text) return true;
    return false;
}

}  // namespace engine
