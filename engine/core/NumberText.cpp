/*
 * Converts float and double to text and back by one of two routes, chosen at compile time. Where
 * the library defines __cpp_lib_to_chars, the engine functions use std::from_chars and
 * std::to_chars; elsewhere they forward to the portable namespace, which uses the C library and is
 * compiled either way. Both parsers pass the text through IsDecimal first, so they share one
 * grammar, and they write out only once every check has passed.
 */
#include "engine/core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -?digits(.digits?)?|-?.digits, then an optional exponent: what the
// decimal form of std::from_chars takes, less infinities and NaNs.
bool IsDecimal(std::string_view t) {
    size_t i = 0, digits = 0;
    if (i < t.size() && t[i] == '-') ++i;
    for (; i < t.size() && IsDigit(t[i]); ++i) ++digits;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && IsDigit(t[i]); ++i) ++digits;
    // Digits on both sides of the point count together, so "5." and ".5" pass while "", "-" and
    // "." fail.
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        size_t exponent = 0;
        for (; i < t.size() && IsDigit(t[i]); ++i) ++exponent;
        // An exponent mark needs a digit after it: "1e" and "1e+" are refused.
        if (exponent == 0) return false;
    }
    return i == t.size();
}

template <class T>
bool ParseDecimal(std::string_view text, T& out) {
    // This has to come before strtof and strtod, which would also take leading blanks, a '+',
    // hexadecimal, "inf" and "nan".
    if (!IsDecimal(text)) return false;
    const std::string terminated(text);  // the C library reads up to a NUL
    char* end = nullptr;
    T value{};
    // A float is read by strtof directly, as going through double would round twice and could
    // change the last bit.
    if constexpr (sizeof(T) == sizeof(float)) value = std::strtof(terminated.c_str(), &end);
    else value = std::strtod(terminated.c_str(), &end);
    // Overflow comes back infinite; underflow as the nearest denormal or zero, as from_chars gives.
    if (end != terminated.c_str() + terminated.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

#if defined(__cpp_lib_to_chars)
template <class T>
bool ParseFloating(std::string_view text, T& out) {
    T value{};
    if (!IsDecimal(text)) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}
#endif

}  // namespace

#if defined(__cpp_lib_to_chars)
bool ParseNumber(std::string_view text, float& out) { return ParseFloating(text, out); }
bool ParseNumber(std::string_view text, double& out) { return ParseFloating(text, out); }

std::string NumberText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating NUL, so the string is built from the two pointers.
    return ec == std::errc() ? std::string(buffer, end) : portable::NumberText(value);
}
std::string NumberText(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : portable::NumberText(value);
}
#else
bool ParseNumber(std::string_view text, float& out) { return portable::ParseNumber(text, out); }
bool ParseNumber(std::string_view text, double& out) { return portable::ParseNumber(text, out); }
std::string NumberText(float value) { return portable::NumberText(value); }
std::string NumberText(double value) { return portable::NumberText(value); }
#endif

namespace portable {

bool ParseNumber(std::string_view text, float& out) { return ParseDecimal(text, out); }
bool ParseNumber(std::string_view text, double& out) { return ParseDecimal(text, out); }

std::string NumberText(float value) {
    // Nine significant digits always read back; fewer often do.
    char buffer[32];
    // Tries one digit more each round and stops at the first text that reads back equal: 0.1f ends
    // at once with "0.1". A NaN equals nothing, so it runs through all nine rounds.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

std::string NumberText(double value) {
    // Seventeen significant digits always read back.
    char buffer[32];
    // 0.1 stops after one digit, while 0.1 + 0.2 needs all seventeen: 0.30000000000000004.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace portable
}  // namespace engine
