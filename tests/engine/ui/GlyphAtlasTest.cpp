#include <gtest/gtest.h>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/ui/GlyphAtlas.h"

using namespace engine;

// The atlas keeps a cut-down copy of the font for kerning once its glyphs are
// baked: every pair must kern as the whole font does.
TEST(GlyphAtlasTest, KerningMatchesTheWholeFontForEveryPair) {
    std::ifstream in(GlyphAtlas::DEFAULT_FONT, std::ios::binary);
    std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (font.empty()) GTEST_SKIP() << "no font";
    stbtt_fontinfo whole;
    ASSERT_TRUE(stbtt_InitFont(&whole, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)));
    const float scale = stbtt_ScaleForMappingEmToPixels(&whole, GlyphAtlas::BAKE_SIZE);

    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(GlyphAtlas::DEFAULT_FONT, {0x0410, 0x0412, 0x0393}));
    std::vector<int> cps;
    for (int c = 32; c < 256; ++c) cps.push_back(c);
    for (int c : {0x0410, 0x0412, 0x0393, 0x2019, 0x201C, 0x2026, 0x10FFFF}) cps.push_back(c);
    int kerned = 0, failures = 0;
    for (int left : cps) {
        for (int right : cps) {
            const float expected = static_cast<float>(stbtt_GetCodepointKernAdvance(&whole, left, right)) * scale;
            const float got = atlas.Kerning(static_cast<uint32_t>(left), static_cast<uint32_t>(right));
            if (expected != 0) ++kerned;
            if (got != expected && ++failures <= 5)
                ADD_FAILURE() << "pair " << left << "," << right << ": " << got << " instead of " << expected;
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(kerned, 100);  // the font kerns: the comparison is not of zeros
}
