// The play-script parser on any text: it never crashes, and what it accepts
// holds only values a run can use.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/ScriptCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const app::ParsedScript parsed = app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto* commands = std::get_if<std::vector<app::ScriptCommand>>(&parsed);
    if (!commands) return 0;
    for (const app::ScriptCommand& c : *commands) {
        const bool finite = std::isfinite(c.from.x) && std::isfinite(c.from.y) && std::isfinite(c.to.x) &&
                            std::isfinite(c.to.y) && std::isfinite(c.seconds);
        if (!finite || c.frames < 0 || c.line < 1) std::abort();
    }
    return 0;
}
