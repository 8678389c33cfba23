// The start-up modules reader on any text: it never crashes and always gives
// settings. The files the modules name are not read (that is their readers'
// own target), so nothing but the text reaches the reader.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/StartupFile.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::StartupContent content;
    content.loadAudio = [](const std::string&) { return Zandrel::AudioContent{}; };
    content.loadAds = [](const std::string&) { return std::make_shared<const Zandrel::AdsData>(); };
    content.findDataAsset = [](const std::string&) { return std::shared_ptr<Zandrel::DataAsset>(); };
    const app::StartupFile file = app::ParseStartupSettings(
        std::string_view(reinterpret_cast<const char*>(data), size), "startup.json", content);
    if (!file.settings) std::abort();
    engine::Log::ClearCaptured();
    return 0;
}
