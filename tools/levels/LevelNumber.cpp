/*
 * Converts between file indices and the two written forms of a level reference.
 */
#include "tools/levels/LevelNumber.h"

#include <charconv>

std::optional<int> ParseLevelRef(std::string_view text) {
    const bool playerNumber = !text.empty() && text.front() == '#';
    if (playerNumber) text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "7x" is refused; from_chars accepts a minus sign, hence
    // the test for negative values.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    if (!playerNumber) return value;
    if (value < 1) return std::nullopt;
    return value - 1;
}

std::string LevelName(int index) {
    return std::to_string(index) + " (#" + std::to_string(index + 1) + ")";
}
