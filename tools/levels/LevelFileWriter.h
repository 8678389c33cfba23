#pragma once
// Writes levels in the file format the game loads, one row per line so a
// level reads in a diff as it looks on screen.

#include <iosfwd>
#include <string>
#include <vector>

void WriteLevelFile(std::ostream& out, const std::vector<std::vector<std::string>>& levels);
