/*
 * Lays out strings as glyph quads with the default font and judges the result by geometry: the
 * bounding box of the quads, how many there are and how many lines they form. The layout tests
 * share one atlas, loaded once before the first of them runs. Fitting is checked in a round trip:
 * the size and wrapping that FitText picks go back through MeasureText and LayoutText, and the
 * outcome must lie in the box. UTF-8 decoding is tested apart, without a font.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

struct Extent {
    // Starts inside out, so the first quad sets all four sides. With no quads it stays that way,
    // and checks such as left >= box.x would pass on nothing.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
};

Extent Bounds(const std::vector<GlyphQuad>& quads) {
    Extent e;
    for (const GlyphQuad& q : quads) {
        e.left = std::min(e.left, q.x0);
        e.right = std::max(e.right, q.x1);
        e.bottom = std::min(e.bottom, q.y0);
        e.top = std::max(e.top, q.y1);
    }
    return e;
}

// Distinct baselines, read from the bottoms of the 'x'-height glyphs.
size_t LineCount(const std::vector<GlyphQuad>& quads, float size) {
    std::vector<float> tops;
    for (const GlyphQuad& q : quads) tops.push_back(q.y1);
    // Once sorted, tops of one line lie close together and a new line shows as a jump of more than
    // half the size. At size 24, tops of 300, 305 and 330 have gaps of 5 and 25, and only the
    // second exceeds 12: two lines.
    std::sort(tops.begin(), tops.end());
    size_t lines = tops.empty() ? 0 : 1;
    for (size_t i = 1; i < tops.size(); ++i)
        if (tops[i] - tops[i - 1] > size * 0.5f) ++lines;
    return lines;
}

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(atlas.Load(GlyphAtlas::DEFAULT_FONT)); }
    static GlyphAtlas atlas;
};
GlyphAtlas TextLayoutTest::atlas;

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInsideTheBox) {
    const TextBox box{100, 200, 400, 100};
    struct Case {
        HAlign h;
        VAlign v;
    };
    // Three pairs are enough to try each horizontal and each vertical alignment once.
    for (Case c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Center, VAlign::Middle},
                   Case{HAlign::Right, VAlign::Bottom}}) {
        auto quads = LayoutText(atlas, "Level 12", box, {32, c.h, c.v, true, 1});
        // Fatal on purpose: the bounds of an empty result would slip through several checks below.
        ASSERT_EQ(quads.size(), 7u);  // the space draws nothing
        Extent e = Bounds(quads);
        EXPECT_GE(e.left, box.x);
        EXPECT_LE(e.right, box.x + box.width);
        EXPECT_GE(e.bottom, box.y);
        EXPECT_LE(e.top, box.y + box.height);
        const float slack = 4;  // side bearings
        if (c.h == HAlign::Left) {
            EXPECT_LT(e.left - box.x, slack);
        }
        if (c.h == HAlign::Right) {
            EXPECT_LT(box.x + box.width - e.right, slack);
        }
        if (c.h == HAlign::Center) {
            EXPECT_NEAR((e.left + e.right) / 2, box.x + box.width / 2, slack);
        }
        // The y axis points up, so the top edge of the box is y + height, here 300.
        if (c.v == VAlign::Top) {
            EXPECT_LT(box.y + box.height - e.top, 12);
        }
        if (c.v == VAlign::Bottom) {
            EXPECT_LT(e.bottom - box.y, 12);
        }
        if (c.v == VAlign::Middle) {
            EXPECT_NEAR((e.bottom + e.top) / 2, box.y + box.height / 2, 6);
        }
    }
}

TEST_F(TextLayoutTest, SizeScalesTheGlyphs) {
    Extent small = Bounds(LayoutText(atlas, "HUD", {0, 0, 1000, 1000}, {20}));
    Extent big = Bounds(LayoutText(atlas, "HUD", {0, 0, 1000, 1000}, {40}));
    // Widths and heights are differences, so where the text sits in the box cancels out and only
    // the scale remains.
    EXPECT_NEAR((big.right - big.left) / (small.right - small.left), 2.0f, 0.1f);
    EXPECT_NEAR((big.top - big.bottom) / (small.top - small.bottom), 2.0f, 0.1f);
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndWrapAtSpaces) {
    const TextBox narrow{0, 0, 150, 400};
    EXPECT_EQ(LineCount(LayoutText(atlas, "one\ntwo", {0, 0, 1000, 400}, {24}), 24), 2u);
    auto wrapped = LayoutText(atlas, "tap to continue playing", narrow, {24});
    EXPECT_GE(LineCount(wrapped, 24), 2u);
    EXPECT_LE(Bounds(wrapped).right, narrow.width + 1);
    // 3 + 2 + 8 + 7 letters.
    EXPECT_EQ(wrapped.size(), 20u);  // every letter kept, spaces at breaks dropped
    auto unwrapped = LayoutText(atlas, "tap to continue playing", narrow, {24, HAlign::Left, VAlign::Top, false});
    EXPECT_EQ(LineCount(unwrapped, 24), 1u);
    // A word wider than the box stays whole on its own line.
    EXPECT_EQ(LineCount(LayoutText(atlas, "unbelievably", {0, 0, 30, 400}, {24}), 24), 1u);
}

TEST_F(TextLayoutTest, BadOrMissingCharactersFallBackAndNeverCrash) {
    // Truncated and invalid UTF-8, a code point the font lacks, then plain text.
    const std::string text = std::string("A\xE2\x82") + "\xFF" + "\xF0\x9F\x98\x80" + "B";
    // The cut-off pair E2 82 counts as one bad character, the lone FF as another, and the valid
    // but absent code point as the third.
    auto quads = LayoutText(atlas, text, {0, 0, 1000, 100}, {24});
    EXPECT_EQ(quads.size(), 5u);  // A, three fallbacks, B
    EXPECT_TRUE(LayoutText(atlas, "", {0, 0, 100, 100}, {24}).empty());
    EXPECT_TRUE(LayoutText(atlas, "abc", {0, 0, 100, 100}, {0}).empty());

    // After a failed load the atlas must still be usable: laying out text with it gives no quads.
    GlyphAtlas missing;
    EXPECT_FALSE(missing.Load("/nonexistent/font.ttf"));
    EXPECT_TRUE(engine::Log::CapturedContains("cannot read the font"));
    EXPECT_TRUE(LayoutText(missing, "abc", {0, 0, 100, 100}, {24}).empty());
}

// A label keeps its size when it fits, shrinks on its line down to the
// least size, then wraps; what fits in none of these ways says so.
TEST_F(TextLayoutTest, ALabelShrinksToFitThenWrapsThenOverflows) {
    TextStyle at40;
    at40.size = 40;
    at40.wrap = false;
    // Measured on one line at full size. The boxes below are multiples of this width and height,
    // so the cases don't depend on the font's exact metrics.
    const TextExtent line = MeasureText(atlas, "OPEN CHEST", 1e6f, at40);
    ASSERT_GT(line.width, 100);
    const float h = line.height;

    struct Case {
        const char* what;
        std::string text;
        TextBox box;
        float minSize;
        bool wrap;
        float size;  // 0: anything below 40 and at least minSize
        bool wrapped, fits;
    };
    // A width factor of 0.8 asks for a size near 32, above the least size of 24, so the label only
    // shrinks. At 0.65 it would need about 26, below 36, so it wraps. At 0.3 with less than one
    // line's height even wrapping fails, and the size stays at the least, 36.
    const Case cases[] = {
        {"fits as it is", "OPEN CHEST", {0, 0, line.width + 2, h + 2}, 24, true, 40, false, true},
        {"shrinks on its line", "OPEN CHEST", {0, 0, line.width * 0.8f, h * 3}, 24, true, 0, false, true},
        {"too short a box shrinks it too", "OPEN CHEST", {0, 0, line.width * 2, h * 0.9f}, 24, true, 0, false, true},
        {"wraps below the least size", "OPEN CHEST", {0, 0, line.width * 0.65f, h * 2.5f}, 36, true, 0, true, true},
        {"a number never wraps", "OPEN CHEST", {0, 0, line.width * 0.5f, h * 2.5f}, 0, false, 0, false, true},
        {"overflows", "OPEN CHEST", {0, 0, line.width * 0.3f, h * 0.9f}, 36, true, 36, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TextFit fit = FitText(atlas, c.text, c.box, 40, c.minSize, c.wrap);
        EXPECT_EQ(fit.wrap, c.wrapped);
        EXPECT_EQ(fit.fits, c.fits);
        if (c.size > 0) {
            EXPECT_FLOAT_EQ(fit.size, c.size);
        } else {
            EXPECT_LT(fit.size, 40);
            EXPECT_GE(fit.size, c.minSize);
        }
        // A label that overflows is expected to leave its box, so the checks below don't apply.
        if (!fit.fits) continue;
        // What it says fits lies inside the box, and no smaller than it needs.
        TextStyle style;
        style.size = fit.size;
        style.wrap = fit.wrap;
        const TextExtent e = MeasureText(atlas, c.text, c.box.width, style);
        EXPECT_LE(e.width, c.box.width + 0.01f);
        EXPECT_LE(e.height, c.box.height + 0.01f);
        const Extent ink = Bounds(LayoutText(atlas, c.text, c.box, style));
        EXPECT_GE(ink.left, c.box.x - 0.5f);
        EXPECT_LE(ink.right, c.box.x + c.box.width + 0.5f);
        // Shrinking must not go further than needed: the tighter dimension has to be over 98%
        // full. A wrapped label is exempt, since breaking at spaces can leave room in its lines.
        if (c.size == 0 && !c.wrapped) {
            EXPECT_GT(std::max(e.width / c.box.width, e.height / c.box.height), 0.98f);
        }
    }
}

TEST(Utf8Test, DecodesValidSequencesAndRejectsBadOnes) {
    struct Case {
        std::string text;
        std::vector<uint32_t> cps;
    };
    // For a valid pair, C3 A9 gives 3 * 64 + 0x29 = 0xE9. F8 can't start a sequence, so it and the
    // four continuation bytes after it are each replaced singly.
    const std::vector<Case> cases = {
        {"a\xC3\xA9", {'a', 0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},      // overlong slash: lead rejected, continuation alone
        {"\xED\xA0\x80", {0xFFFD}},          // surrogate
        {"\xE2\x82", {0xFFFD}},              // truncated at the end
        {"\xF8\x88\x80\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        // The loop has no step of its own: DecodeUtf8 moves i past what it read, and must do so
        // for bad bytes too or the loop would never end.
        for (size_t i = 0; i < c.text.size();) got.push_back(DecodeUtf8(c.text, i));
        EXPECT_EQ(got, c.cps) << c.text;
    }
}

}  // namespace
