// The level file reader on any bytes: it never crashes, and every level it
// accepts comes back the same from its own rows.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "game/level/LevelFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LevelFile file = ParseLevelFile(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const LevelFileEntry& entry : file.entries) {
        if (!entry.level) continue;
        std::string error;
        const auto again = ParseLevelRows(LevelRows(*entry.level), error);
        if (!again || LevelRows(*again) != entry.rows) std::abort();
    }
    engine::Log::ClearCaptured();
    return 0;
}
