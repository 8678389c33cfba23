/*
 * Passes the command line, without the program name, to RunLevelTool.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/levels/LevelTool.h"

int main(int argc, char** argv) {
    return RunLevelTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
