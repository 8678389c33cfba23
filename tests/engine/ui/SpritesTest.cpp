/*
 * Runs a table of names through ParseSprite and compares the shape kind, the radius, whether that
 * radius is absolute and whether the name was known.
 */
#include <gtest/gtest.h>

#include "engine/ui/Sprites.h"

using engine::ParseSprite;
using Kind = engine::SpriteShape::Kind;

TEST(SpritesTest, NamesPickProceduralShapes) {
    struct Case {
        const char* name;
        Kind kind;
        float radius;
        bool absolute, known;
    };
    // A bare name gives a radius with absolute false; a number after the colon comes back
    // unchanged with absolute true, so "rounded:12" gives 12. Rejected names expect the same
    // rectangle as the empty name, so only known tells them apart.
    const Case cases[] = {
        {"", Kind::Rectangle, 0, false, true},
        {"circle", Kind::Circle, 0.5f, false, true},
        {"pill", Kind::Rounded, 0.5f, false, true},
        {"rounded", Kind::Rounded, 0.25f, false, true},
        {"rounded:12", Kind::Rounded, 12, true, true},
        {"rounded:2.5", Kind::Rounded, 2.5f, true, true},
        {"rounded:", Kind::Rectangle, 0, false, false},
        {"rounded:-3", Kind::Rectangle, 0, false, false},
        {"rounded:12px", Kind::Rectangle, 0, false, false},
        {"rounded:inf", Kind::Rectangle, 0, false, false},  // a radius must be a finite number
        {"coin_icon", Kind::Rectangle, 0, false, false},
    };
    for (const Case& c : cases) {
        auto s = ParseSprite(c.name);
        EXPECT_EQ(s.kind, c.kind) << c.name;
        EXPECT_FLOAT_EQ(s.radius, c.radius) << c.name;
        EXPECT_EQ(s.absolute, c.absolute) << c.name;
        EXPECT_EQ(s.known, c.known) << c.name;
    }
}
