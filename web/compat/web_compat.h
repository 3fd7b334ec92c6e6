// Included first in every source of the browser build (and only there): what the game
// uses of C++20 that the browser toolchain's standard library does not have yet.
#pragma once
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace web_compat {

// The shortest text that reads back as `value`, fixed or scientific, whichever is
// shorter (fixed on a tie), as the standard's to_chars writes it.
template <class Float>
to_chars_result shortestToChars(char* first, char* last, Float value) {
    constexpr int kMaxDigits = is_same_v<Float, float> ? 9 : 17;
    char scientific[40];
    int digits = 1;
    for (; digits < kMaxDigits; ++digits) {
        snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (static_cast<Float>(strtod(scientific, nullptr)) == value) break;
    }
    snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    const char* text = scientific;
    char fixed[400];
    if (const char* e = strchr(scientific, 'e')) {
        const int exponent = atoi(e + 1);
        snprintf(fixed, sizeof fixed, "%.*f", max(0, digits - 1 - exponent),
                 static_cast<double>(value));
        if (strlen(fixed) <= strlen(scientific)) text = fixed;
    }
    const size_t length = strlen(text);
    if (static_cast<size_t>(last - first) < length) return {last, errc::value_too_large};
    memcpy(first, text, length);
    return {first + length, errc()};
}

// Reads a number as the standard's from_chars in its general format does: no leading
// space or '+', no hexadecimal; out of range leaves `value` as it was.
template <class Float>
from_chars_result readFloat(const char* first, const char* last, Float& value) {
    if (first == last || *first == '+' || isspace(static_cast<unsigned char>(*first)))
        return {first, errc::invalid_argument};
    string text(first, last);
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign + 1 && text[sign] == '0' &&
        (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
        text.resize(sign + 1);  // "0x1" reads as 0, stopping at the x
    errno = 0;
    char* end = nullptr;
    const Float read =
        is_same_v<Float, float> ? strtof(text.c_str(), &end) : strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = read;
    return {stop, errc()};
}

}  // namespace web_compat

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::shortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::shortestToChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return web_compat::readFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return web_compat::readFloat(first, last, value);
}

}  // namespace std
