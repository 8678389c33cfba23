// The language file reader on any text: it never crashes, and every text it
// keeps formats for any count, in every form, with the places it holds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/content/StringsFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Zandrel::StringsFile file =
        Zandrel::ParseStringsFile(std::string_view(reinterpret_cast<const char*>(data), size), "xx.json");
    for (const std::string& key : file.table.Keys())
        for (const char* count : {"0", "1", "2", "5", "22", "-1", "1000000", "99999999999999999999", "x"})
            if (!file.table.Format(key, {count, "a", "b"})) std::abort();
    engine::Log::ClearCaptured();
    return 0;
}
