// The advert settings reader on any text: it never crashes and always gives
// settings (the defaults where the file is unusable).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/ads/AdsDataFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Zandrel::AdsDataFile file =
        Zandrel::ParseAdsData(std::string_view(reinterpret_cast<const char*>(data), size), "ads.json");
    if (!file.settings) std::abort();
    engine::Log::ClearCaptured();
    return 0;
}
