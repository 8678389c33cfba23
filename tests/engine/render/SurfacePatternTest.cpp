#include <gtest/gtest.h>

#include "engine/render/SurfacePattern.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

const ColorRGBA kRed{1, 0, 0}, kWhite{1, 1, 1}, kBlue{0, 0, 1};

TEST(SurfacePatternTest, EachKindPutsItsColoursWhereTheUvSaysSo) {
    struct Case {
        PatternKind kind;
        int repeat;
        Vec2 uv;
        ColorRGBA expected;
    };
    const Case cases[] = {
        {PatternKind::Solid, 4, {0.7f, 0.7f}, kRed},
        {PatternKind::Stripes, 4, {0.9f, 0.1f}, kRed},    // band 0 of 4 up v
        {PatternKind::Stripes, 4, {0.1f, 0.3f}, kWhite},  // band 1
        {PatternKind::Stripes, 4, {0.1f, 0.6f}, kRed},
        {PatternKind::Segments, 4, {0.3f, 0.9f}, kWhite},  // wedge 1 of 4 round u
        {PatternKind::Segments, 4, {1.05f, 0.5f}, kRed},   // u wraps
        {PatternKind::Checks, 4, {0.1f, 0.1f}, kRed},      // column 0, row 0
        {PatternKind::Checks, 4, {0.1f, 0.6f}, kWhite},    // column 0, row 1 of 2
        {PatternKind::Checks, 4, {0.3f, 0.6f}, kRed},      // column 1, row 1
        {PatternKind::TwoTone, 4, {0.2f, 0.5f}, kRed},
        {PatternKind::TwoTone, 4, {0.8f, 0.5f}, kWhite},
        {PatternKind::Dots, 4, {0.125f, 0.25f}, kWhite},   // the middle of the first cell
        {PatternKind::Dots, 4, {0.01f, 0.25f}, kRed},      // between two dots
        {PatternKind::Dots, 4, {0.0f, 0.75f}, kWhite},     // the second row is shifted by half a cell
        {PatternKind::Tiles, 4, {0.125f, 0.25f}, kWhite},  // a square window in each cell
        {PatternKind::Tiles, 4, {0.125f, 0.4f}, kRed},     // the wall between two rows
        {PatternKind::Tiles, 4, {0.1875f, 0.375f}, kWhite},  // near a corner of the square, outside a dot
    };
    for (const Case& c : cases) {
        SurfacePattern p{c.kind, {kRed, kWhite}, c.repeat};
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.uv.x << ", " << c.uv.y);
        EXPECT_EQ(p.Problem(), "");
        EXPECT_EQ(p.Sample(c.uv), c.expected);
    }
    // Three colours take turns.
    SurfacePattern three{PatternKind::Stripes, {kRed, kWhite, kBlue}, 6};
    EXPECT_EQ(three.Sample({0, 0.4f}), kBlue);
    EXPECT_EQ(three.Sample({0, 0.55f}), kRed);
}

TEST(SurfacePatternTest, UnusablePatternsSayWhy) {
    EXPECT_NE(SurfacePattern({PatternKind::Dots, {kRed}, 4}).Problem(), "");
    EXPECT_NE(SurfacePattern({PatternKind::Stripes, {kRed, kWhite}, 0}).Problem(), "");
    // Three wedges of two colours would put red beside red where u wraps.
    EXPECT_NE(SurfacePattern({PatternKind::Segments, {kRed, kWhite}, 3}).Problem(), "");
    EXPECT_EQ(SurfacePattern({PatternKind::Stripes, {kRed, kWhite}, 3}).Problem(), "");  // rings need no wrap
    SurfacePattern tiny{PatternKind::Solid, {kRed}, 1};
    tiny.size = 2;
    EXPECT_NE(tiny.Problem(), "");
    EXPECT_EQ(SurfacePattern::ParseKind("two-tone"), PatternKind::TwoTone);
    EXPECT_EQ(SurfacePattern::ParseKind("Stripes"), std::nullopt);
    for (std::string_view name : SurfacePattern::KindNames()) EXPECT_TRUE(SurfacePattern::ParseKind(name)) << name;
}

TEST(SurfacePatternTest, TextureAveragesEdgesAndWraps) {
    SurfacePattern p{PatternKind::Segments, {kRed, kWhite}, 2};
    p.size = 8;
    auto t = MakePatternTexture(p);
    ASSERT_EQ(t->Width(), 8);
    EXPECT_EQ(t->Wrap(), WrapMode::Repeat);
    EXPECT_GT(t->Version(), 0u);  // ready for upload
    EXPECT_EQ(t->GetPixel(1, 3), kRed);
    EXPECT_EQ(t->GetPixel(5, 3), kWhite);
    // A pixel 5 samples wide over an edge at u = 0.5 holds both colours.
    SurfacePattern odd = p;
    odd.size = 5;
    const ColorRGBA mixed = MakePatternTexture(odd)->GetPixel(2, 0);
    EXPECT_EQ(mixed.r, 1.0f);
    EXPECT_NEAR(mixed.g, 0.5f, 0.01f);
}

}  // namespace
