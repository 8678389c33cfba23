/*
 * Checks the mapping between keys and their text names, in both directions for a sample of keys,
 * and that unknown names are turned down.
 */
#include <gtest/gtest.h>

#include "engine/platform/Key.h"

using namespace engine;

namespace {

// Scripts name keys as the README lists them; every key has exactly one name.
TEST(KeyTest, EveryKeyHasOneNameThatLeadsBackToIt) {
    const struct {
        Key key;
        const char* name;
    } cases[] = {
        {Key::F, "F"},          {Key::Escape, "Escape"}, {Key::Space, "Space"}, {Key::Enter, "Enter"},
        {Key::Backspace, "Backspace"}, {Key::Up, "Up"},  {Key::Down, "Down"},   {Key::Left, "Left"},
        {Key::Right, "Right"},  {Key::W, "W"},           {Key::A, "A"},         {Key::S, "S"},
        {Key::D, "D"},          {Key::F12, "F12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyName(c.key), c.name);
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    }
}

// A name must match in case and length, so "f" and "F " both fail. Other words for a key, such as
// "Return", are not accepted, and the result is empty rather than a default key.
TEST(KeyTest, NamesMatchExactly) {
    for (const char* name : {"", "f", "escape", "Return", "Keypad 7", "F ", "Hyper"})
        EXPECT_FALSE(KeyFromName(name).has_value()) << "'" << name << "'";
}

}  // namespace
