#pragma once
// The keys the engine names. Every host turns its own key codes into these,
// and text (scripts, logs) names them through the one table in Key.cpp.

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    F, Escape, Space, Enter, Backspace,
    Up, Down, Left, Right,
    W, A, S, D,
    F12,
};

// "F", "Escape", "Space", "Enter", "Backspace", "Up", ... "F12".
std::string_view KeyName(Key key);
// The key with that exact name; nothing for a name the table lacks.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
