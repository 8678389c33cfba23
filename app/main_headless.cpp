// `roller-headless`: the headless host alone, with no desktop library linked,
// so tests, scripts, the bot and benchmarks start small and fast.
#include "app/Program.h"

int main(int argc, char** argv) { return app::RunRoller(argc, argv, nullptr); }
