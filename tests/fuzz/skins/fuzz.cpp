// The skins reader on any text: it never crashes, and building the library
// of what it read (meshes, pattern textures, templates) never does either.
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "theme/SkinFile.h"
#include "theme/SkinLibrary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const SkinFile file = ParseSkinFile(std::string_view(reinterpret_cast<const char*>(data), size), "skins.json");
    BuildSkinLibrary(file);
    engine::Log::ClearCaptured();
    return 0;
}
