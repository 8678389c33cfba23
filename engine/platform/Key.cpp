/*
 * Translates keys to names and back by searching one table, so both directions agree.
 */
#include "engine/platform/Key.h"

#include <utility>

namespace engine {
namespace {

// A key without a row here gets an empty name and cannot be found by name.
constexpr std::pair<Key, std::string_view> NAMES[] = {
    {Key::F, "F"},   {Key::Escape, "Escape"}, {Key::Space, "Space"}, {Key::Enter, "Enter"},
    {Key::Backspace, "Backspace"},
    {Key::Up, "Up"}, {Key::Down, "Down"},     {Key::Left, "Left"},   {Key::Right, "Right"},
    {Key::W, "W"},   {Key::A, "A"},           {Key::S, "S"},         {Key::D, "D"},
    {Key::F12, "F12"},
};

}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [k, name] : NAMES)
        if (k == key) return name;
    return {};
}

// Case matters: "space" does not match "Space".
std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [key, n] : NAMES)
        if (n == name) return key;
    return std::nullopt;
}

}  // namespace engine
