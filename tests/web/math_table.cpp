// The portable maths' table in the browser: each value or sweep that
// differs from the native build's, then one line the browser tests read.
#include <cstdio>

#include "tests/engine/core/PortableMathTable.h"

int main() {
    using namespace mathtable;
    int differ = 0, total = 0;
    for (const Case& c : kCases) {
        ++total;
        const uint32_t bits = Bits(Call(c.f, c.x, c.y));
        if (bits == c.bits) continue;
        ++differ;
        std::printf("math-table: %s(%a, %a) = 0x%08x, not 0x%08x\n", Name(c.f), static_cast<double>(c.x),
                    static_cast<double>(c.y), static_cast<unsigned>(bits), static_cast<unsigned>(c.bits));
    }
    for (const Sweep& s : kSweeps) {
        ++total;
        if (SweepDigest(s.f) == s.digest) continue;
        ++differ;
        std::printf("math-table: %s's sweep differs\n", Name(s.f));
    }
    std::printf("math-table: %d of %d differ\n", differ, total);
    return differ ? 1 : 0;
}
