#include "game/GameSettingsPrefs.h"

#include <strings.h>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/storage/Prefs.h"

namespace Zandrel {

namespace {

constexpr const char* kUnknownKey = "[GameSettings]: Unknown setting key!";

struct Setting {
    std::string key;
    GameSettingsPrefs::Value value;
    bool counter = false;  // an int from 0 to MAX_COUNTER
};

struct State {
    bool started = false;
    uint64_t storeGeneration = 0;  // the store the cache was read from
    std::vector<Setting> settings;  // few keys: a list keeps registration order
    size_t lastFound = 0;            // the same key is often asked again (the HUD's coins, each frame)
};

State& S() {
    static State state;
    return state;
}

// The cases follow the order of the types in Value: int, float, bool. FromText and ToText switch
// on the same indexes, so a change of that order must reach all three.
const char* TypeNameOf(const GameSettingsPrefs::Value& value) {
    switch (value.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "bool";
    }
}

Setting* FindSetting(const std::string& key) {
    State& state = S();
    std::vector<Setting>& settings = state.settings;
    // lastFound can be stale after the cache is rebuilt, hence the range check and the key
    // comparison before it is used.
    if (state.lastFound < settings.size() && settings[state.lastFound].key == key) return &settings[state.lastFound];
    for (size_t i = 0; i < settings.size(); ++i) {
        if (settings[i].key != key) continue;
        state.lastFound = i;
        return &settings[i];
    }
    return nullptr;
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    if (!engine::ParseNumber(text, value)) return std::nullopt;
    return value;
}

// The text in the form of the type of `like`, or nullopt when it does not convert.
std::optional<GameSettingsPrefs::Value> FromText(const std::string& text,
                                                 const GameSettingsPrefs::Value& like) {
    switch (like.index()) {
        case 0:
            if (auto v = ParseNumber<int>(text)) return GameSettingsPrefs::Value{*v};
            return std::nullopt;
        case 1:
            // An infinity or NaN that parses is still refused, so loading yields only finite
            // floats.
            if (auto v = ParseNumber<float>(text); v && std::isfinite(*v))
                return GameSettingsPrefs::Value{*v};
            return std::nullopt;
        default:
            // Letter case is ignored, so the "True" and "False" that ToText writes read back; "1"
            // or "yes" does not convert.
            if (strcasecmp(text.c_str(), "true") == 0) return GameSettingsPrefs::Value{true};
            if (strcasecmp(text.c_str(), "false") == 0) return GameSettingsPrefs::Value{false};
            return std::nullopt;
    }
}

}  // namespace

void GameSettingsPrefs::EnsureStarted() {
    State& s = S();
    // A reopened or cleared store is read again, as a new run would.
    if (s.started && s.storeGeneration == engine::Prefs::Generation()) return;
    // Both marks are set before the loading loop below, whose Get calls EnsureStarted again; set
    // after it, that call would recurse without end.
    s.started = true;
    s.storeGeneration = engine::Prefs::Generation();
    s.settings = {
        {"current_level_id", 0, true},
        {"actual_level_id", 0},  // an index: the game controller brings it inside its database
        {"coins_count", 0, true},
        {"keys_count", 0, true},
        {"environment_color_id", 0},
        {"character_color_id", 0},
        {"volume", 1.0f},
        {"vibration", true},
    };
    // The default is already in the cache, and Get returns it when the text is missing or
    // unusable, so a bad entry costs only itself.
    for (Setting& setting : s.settings) setting.value = Get(setting.key, setting.value);
}

GameSettingsPrefs::Value GameSettingsPrefs::Get(const std::string& key, const Value& sourceObject) {
    EnsureStarted();
    Setting* setting = FindSetting(key);
    if (!setting) {
        engine::Log::Error(kUnknownKey);
        return std::visit([](auto v) { return Value{decltype(v){}}; }, sourceObject);
    }
    const std::string text = engine::Prefs::GetString(PREFS_PREFIX + key);
    if (text.empty()) return setting->value;
    auto value = FromText(text, sourceObject);
    if (value && setting->counter && value->index() == 0 && std::get<int>(*value) < 0) {
        engine::Log::Warning("[GameSettings]: Stored count " + text + " of setting '" + key + "' is below 0; the setting keeps " +
                             ToText(setting->value) + ".");
        return setting->value;
    }
    // Over the cap is what an earlier game's unchecked credit left: the
    // player keeps all that can be kept rather than losing it all.
    if (value && setting->counter && value->index() == 0 && std::get<int>(*value) > MAX_COUNTER) {
        engine::Log::Warning("[GameSettings]: Stored count " + text + " of setting '" + key + "' is above " +
                             std::to_string(MAX_COUNTER) + "; it is read as " + std::to_string(MAX_COUNTER) + ".");
        return Value{MAX_COUNTER};
    }
    if (value) return *value;
    // A damaged or hand-edited store must not take the game down.
    engine::Log::Warning("[GameSettings]: Stored text '" + text + "' of setting '" + key + "' is not a " +
                         TypeNameOf(sourceObject) + "; the setting keeps " + ToText(setting->value) + ".");
    return setting->value;
}

const GameSettingsPrefs::Value* GameSettingsPrefs::Find(const std::string& key, const Value& like) {
    EnsureStarted();
    Setting* setting = FindSetting(key);
    if (!setting) {
        engine::Log::Error(kUnknownKey);
        return nullptr;
    }
    // Asking for coins_count as a float ends here, and Get<float> then returns 0.0f.
    if (setting->value.index() != like.index()) {
        engine::Log::Error("[GameSettings]: Setting '" + key + "' is a " + TypeNameOf(setting->value) +
                           ", not a " + TypeNameOf(like) + "!");
        return nullptr;
    }
    return &setting->value;
}

void GameSettingsPrefs::Store(const std::string& key, const Value& value) {
    EnsureStarted();
    Setting* setting = FindSetting(key);
    if (!setting) {
        engine::Log::Error(kUnknownKey);
        return;
    }
    // A value of another type would change the key's type for every reader.
    if (setting->value.index() != value.index()) {
        engine::Log::Error("[GameSettings]: Setting '" + key + "' is a " + TypeNameOf(setting->value) +
                           ", not a " + TypeNameOf(value) + "!");
        return;
    }
    // The range of a counter is the caller's to keep: a count past MAX_COUNTER is accepted here
    // but refused at the next load.
    setting->value = value;
    engine::Prefs::SetString(PREFS_PREFIX + key, ToText(value));
}

void GameSettingsPrefs::Reload() {
    // Nothing is read yet; the next EnsureStarted registers the defaults again and loads over
    // them. Pointers from Find end here.
    S().started = false;
    S().settings.clear();
}

std::vector<std::string> GameSettingsPrefs::Keys() {
    EnsureStarted();
    std::vector<std::string> keys;
    for (const Setting& s : S().settings) keys.push_back(s.key);
    return keys;
}

std::string GameSettingsPrefs::ToText(const Value& value) {
    switch (value.index()) {
        case 0:
            return std::to_string(std::get<int>(value));
        case 1:
            return engine::NumberText(std::get<float>(value));
        default:
            return std::get<bool>(value) ? "True" : "False";
    }
}

}  // namespace Zandrel
