// libFuzzer target for the demo-script parser (scripts/fuzz script builds and runs it).
// A script is either refused with one InputScriptError that names the file and line,
// or it parses into events that keep the parser's promises: times that start at 0 or
// later and never go backwards, stick values in [-1, 1], fingers 0..9, line numbers
// inside the text.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/input_script.h"

namespace {

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "parser promise broken: %s\n", what.c_str());
    std::abort();
}

constexpr std::string_view kFile = "fuzz.txt";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    try {
        const auto script = engine::InputScript::parse(text, std::string(kFile));
        double last = 0;
        for (const auto& e : script.events()) {
            if (!std::isfinite(e.time) || e.time < last) broken("time goes backwards");
            last = e.time;
            if (e.line < 1 || e.line > lineCount) broken("line outside the text");
            if (e.action == engine::ScriptEvent::Action::Stick &&
                !(std::fabs(e.x) <= 1 && std::fabs(e.y) <= 1))
                broken("stick beyond [-1, 1]");
            if (e.action == engine::ScriptEvent::Action::Touch && (e.finger < 0 || e.finger > 9))
                broken("finger beyond 0..9");
        }
    } catch (const engine::InputScriptError& e) {
        const std::string_view message = e.what();
        if (message.substr(0, kFile.size() + 1) != std::string(kFile) + ":")
            broken("message does not start with the file: " + std::string(message));
        if (message.find('\n') != std::string_view::npos)
            broken("message of more than one line: " + std::string(message));
    }
    return 0;
}
