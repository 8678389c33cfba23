#pragma once
// How the level tool names a level. A bare number is the file index, from 0
// ("7"); a number after '#' is the level number the player sees, from 1
// ("#8"). Both name the same level, and every output line shows both.

#include <optional>
#include <string>
#include <string_view>

// The file index named by `text`, or nullopt when it is neither form.
std::optional<int> ParseLevelRef(std::string_view text);

// "7 (#8)" for file index 7.
std::string LevelName(int index);

inline constexpr const char* kLevelRefHelp =
    "Level: the file index from 0 (7), or the player's level number from 1 after '#' ('#8', "
    "quoted in the shell)";
