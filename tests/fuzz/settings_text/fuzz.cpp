// The settings file reader on any text: it never crashes; what it accepts is
// written back as text that reads the same; the game's typed settings read
// from it without trouble, counters inside their range.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "game/GameSettingsPrefs.h"

using engine::KeyValueStore;
using Zandrel::GameSettingsPrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KeyValueStore::Entries entries;
    std::string error;
    if (!KeyValueStore::Parse(std::string_view(reinterpret_cast<const char*>(data), size), entries, error)) return 0;

    engine::Prefs::Open({});
    KeyValueStore& store = engine::Prefs::Store();
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value))
            store.SetInt(key, *i);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    KeyValueStore::Entries again;
    if (!KeyValueStore::Parse(store.ToText(), again, error) || again != entries) std::abort();

    GameSettingsPrefs::Reload();
    for (const char* counter : {"current_level_id", "coins_count", "keys_count"}) {
        const int count = GameSettingsPrefs::Get<int>(counter);
        if (count < 0 || count > GameSettingsPrefs::MAX_COUNTER) std::abort();
    }
    (void)GameSettingsPrefs::Get<float>("volume");
    (void)GameSettingsPrefs::Get<bool>("vibration");
    engine::Log::ClearCaptured();
    return 0;
}
