#pragma once
// The skins tool for authors: check the skins file, scatter an environment's
// props and lay the file out.

#include <iosfwd>
#include <string>
#include <vector>

// `args` are the words after the program name. Returns the exit status.
int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
