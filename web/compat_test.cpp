// Checks the browser build's stand-ins for the standard library (web/compat) against
// what the standard's own functions give on the desktop: the game writes replays and
// reads scenes, templates and demos through them. Run under Node by scripts/web.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace {

int failures = 0;
int passes = 0;

void expect(bool ok, const std::string& what) {
    if (ok) {
        ++passes;
        return;
    }
    ++failures;
    std::printf("FAILED: %s\n", what.c_str());
}

// Shortest round-trip text, fixed unless scientific is shorter.
void writesFloats() {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{100.0f, "100"},
                 {0.1f, "0.1"},
                 {1.0f / 3, "0.33333334"},
                 {1e20f, "1e+20"},
                 {-0.0f, "-0"},
                 {60.016666f, "60.016666"},
                 {0.001f, "0.001"},
                 {1.5e-7f, "1.5e-07"},
                 {1234567.0f, "1234567"},
                 {-2.5f, "-2.5"},
                 {16777216.0f, "16777216"}};
    for (const Case& c : cases) {
        char buffer[64];
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, c.value);
        const std::string text(buffer, ec == std::errc() ? end : buffer);
        expect(text == c.text, "to_chars(float) gave \"" + text + "\" for \"" + c.text + "\"");
    }
    char tiny[2];
    expect(std::to_chars(tiny, tiny + sizeof tiny, 123.5f).ec == std::errc::value_too_large,
           "to_chars into too small a buffer says so");
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, 0.1);
    expect(std::string(buffer, end) == "0.1", "to_chars(double 0.1)");
}

// The general format: no leading space or '+', no hexadecimal, and a value out of
// range is reported without touching the target.
void readsNumbers() {
    struct Case {
        const char* text;
        std::errc ec;
        int consumed;
        double value;  // what the target holds after; it starts at 7
    } cases[] = {
        {"1.5", std::errc(), 3, 1.5},
        {"-0.25", std::errc(), 5, -0.25},
        {"2.5e-3xyz", std::errc(), 6, 0.0025},
        {"10", std::errc(), 2, 10},
        {"0x10", std::errc(), 1, 0},
        {"+1", std::errc::invalid_argument, 0, 7},
        {" 1", std::errc::invalid_argument, 0, 7},
        {"abc", std::errc::invalid_argument, 0, 7},
        {"", std::errc::invalid_argument, 0, 7},
        {"1e400", std::errc::result_out_of_range, 5, 7},
    };
    for (const Case& c : cases) {
        double value = 7;
        const char* first = c.text;
        auto [end, ec] = std::from_chars(first, first + std::strlen(first), value);
        expect(ec == c.ec && end - first == c.consumed && value == c.value,
               std::string("from_chars(double) of \"") + c.text + "\"");
    }
    float single = 0;
    const char* text = "0.1";
    expect(std::from_chars(text, text + 3, single).ec == std::errc() && single == 0.1f,
           "from_chars(float) of \"0.1\"");
}

void castsBits() {
    expect(std::bit_cast<std::uint32_t>(1.0f) == 0x3F800000u, "bit_cast of 1.0f");
    expect(std::bit_cast<double>(std::bit_cast<std::uint64_t>(-2.5)) == -2.5,
           "bit_cast round trip of a double");
}

}  // namespace

int main() {
    writesFloats();
    readsNumbers();
    castsBits();
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
