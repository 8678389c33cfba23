#pragma once
// The game's door to the settings store. Until a host or test calls Open the
// store lives in memory only, so nothing reaches the disk by accident.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

class Prefs {
public:
    static constexpr std::string_view FILE_NAME = "settings.txt";

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Flushes to disk now; true when the values are safe there.
    static bool Save();

    // Flushes the current store and opens "<directory>/settings.txt" in its
    // place; an empty directory gives a memory-only store.
    static void Open(const std::string& directory);
    static KeyValueStore& Store();
    // Changes whenever the store's contents may have been replaced wholesale
    // (Open, DeleteKey, DeleteAll, a late read of the file), so caches above
    // it know to read again.
    static uint64_t Generation();
};

// Flushes changed settings at the end of every frame, so a crash or a killed
// app loses at most the frame it happened in.
class PrefsAutoSave : public System {
public:
    void EndOfFrame(Scene& scene, float unscaledDt) override;
};

}  // namespace engine
