#pragma once
// The level tool for authors: check, solve, show and generate levels.

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after the program name. Returns the exit status.
int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
