// `roller-headless`: the headless host alone, with no desktop library linked,
// so tests, scripts, the bot and benchmarks start small and fast.
#include <malloc.h>

#include "app/Program.h"

int main(int argc, char** argv) {
#ifdef M_ARENA_MAX
    // One heap for the content thread of the start too: a heap of its own
    // would grow a page at a time, each step a system call, for what the
    // main heap already has room for.
    mallopt(M_ARENA_MAX, 1);
#endif
    return app::RunRoller(argc, argv, nullptr);
}
