#pragma once
// Typed settings that survive restarts: a class-wide cache of registered keys,
// each write mirrored as text into the engine's key-value store under
// "settings_" + key. Unregistered keys are reported and have no effect.

#include <string>
#include <variant>
#include <vector>

namespace Zandrel {

class GameSettingsPrefs {
public:
    using Value = std::variant<int, float, bool>;  // a key's type is fixed by its default

    static constexpr const char* PREFS_PREFIX = "settings_";
    // The counters (levels passed, coins, keys) are never negative; credits
    // stop here instead of wrapping, and a stored count past it reads as it.
    static constexpr int MAX_COUNTER = 1'000'000'000;

    template <class T>
    static T Get(const std::string& key) {
        const Value* value = Find(key, Value{T{}});
        return value ? std::get<T>(*value) : T{};
    }
    template <class T>
    static void Set(const std::string& key, T value) {
        Store(key, Value{value});
    }
    // The loading step: the stored text of `key` converted to the type of
    // `sourceObject`; the cached value when nothing (or nothing usable) is stored.
    static Value Get(const std::string& key, const Value& sourceObject);

    // Drops the cache: the next use starts again from the store's texts, as a
    // new run does. Reopening or clearing the store does this by itself; this is
    // for texts written into the store directly (tests, stored-settings fixtures).
    static void Reload();

    // Registered keys in registration order.
    static std::vector<std::string> Keys();

    static std::string ToText(const Value& value);

private:
    // The cached value of `key` if it has the type of `like`; else logged, nullptr.
    static const Value* Find(const std::string& key, const Value& like);
    static void Store(const std::string& key, const Value& value);
    static void EnsureStarted();
};

}  // namespace Zandrel
