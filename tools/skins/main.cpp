/*
 * Hands the words after the program name to RunSkinTool.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/skins/SkinTool.h"

int main(int argc, char** argv) {
    return RunSkinTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
