#pragma once
// Numbers to and from text, the same on every platform: the whole text must
// be the number (no blanks, no sign '+', nothing after it), floating point
// is finite decimal only and does not follow the process's locale, and a
// float is written as the shortest text that reads back to the same value.
//
//     float f = 0;
//     if (engine::ParseNumber("0.25", f)) ...       // f == 0.25f
//     engine::NumberText(0.1f) == "0.1"
//
// Out of range is a failure, as is anything else; `out` is then unchanged.

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+' || (std::is_unsigned_v<T> && text.front() == '-')) return false;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}
bool ParseNumber(std::string_view text, float& out);
bool ParseNumber(std::string_view text, double& out);
std::string NumberText(float value);
std::string NumberText(double value);

// The floating-point half built on the C library, for C++ libraries without
// floating-point std::from_chars / std::to_chars (the browser build's). The
// calls above use it there; it is built everywhere so its tests run here.
namespace portable {
bool ParseNumber(std::string_view text, float& out);
bool ParseNumber(std::string_view text, double& out);
std::string NumberText(float value);
std::string NumberText(double value);
}  // namespace portable

}  // namespace engine
