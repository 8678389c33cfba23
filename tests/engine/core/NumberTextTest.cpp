/*
 * Checks turning text into numbers and back, through the engine's main functions and their
 * portable counterparts. One table of texts drives both parsers, for float and double alike, so a
 * row added there is tested four ways. A parser must take the whole text or return false and leave
 * its output as it was. Writing is checked mainly by reading the text back and expecting the
 * identical value. Integers go through the main parser alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/NumberText.h"

namespace {

struct FloatCase {
    const char* text;
    bool ok;
    double value;  // when ok
};

// What both the standard-library path and the portable one must take or refuse.
const FloatCase kFloatCases[] = {
    {"0.25", true, 0.25},     {"-1.5", true, -1.5},     {"3", true, 3},        {".5", true, 0.5},
    {"5.", true, 5},          {"1e3", true, 1000},      {"2.5E-2", true, 0.025}, {"-0", true, -0.0},
    {"", false, 0},           {"+1", false, 0},         {" 1", false, 0},      {"1 ", false, 0},
    {"1,5", false, 0},        {"1.5x", false, 0},       {"e5", false, 0},      {"1e", false, 0},
    {".", false, 0},          {"-", false, 0},          {"inf", false, 0},     {"nan", false, 0},
    {"0x10", false, 0},       {"1e999", false, 0},      {"--1", false, 0},
};

template <class Parse>
void ExpectFloatCases(Parse parse, const char* which) {
    for (const FloatCase& c : kFloatCases) {
        // No row holds 42, so a parser that claims success without writing, or writes before
        // refusing, is caught.
        float f = 42;
        double d = 42;
        EXPECT_EQ(parse(c.text, f), c.ok) << which << " float '" << c.text << "'";
        EXPECT_EQ(parse(c.text, d), c.ok) << which << " double '" << c.text << "'";
        if (c.ok) {
            // The text read straight to float must match the double rounded to float, as for
            // "2.5E-2".
            EXPECT_EQ(f, static_cast<float>(c.value)) << which << " '" << c.text << "'";
            EXPECT_EQ(d, c.value) << which << " '" << c.text << "'";
            // -0.0 == 0.0 holds, so the comparison above would miss a lost minus sign in the "-0"
            // row.
            EXPECT_EQ(std::signbit(d), std::signbit(c.value)) << which << " '" << c.text << "'";
        } else {
            EXPECT_EQ(f, 42) << which << " left the float alone for '" << c.text << "'";
            EXPECT_EQ(d, 42) << which << " left the double alone for '" << c.text << "'";
        }
    }
}

TEST(NumberTextTest, FloatsParseTheSameWithAndWithoutTheStandardLibrarysConversions) {
    // The auto& parameter lets one lambda reach both the float and the double overload.
    ExpectFloatCases([](const char* t, auto& v) { return engine::ParseNumber(t, v); }, "ParseNumber");
    ExpectFloatCases([](const char* t, auto& v) { return engine::portable::ParseNumber(t, v); }, "portable");
    // Not a whole decimal number with 1e40 as a float: out of range for it, fine as a double.
    float f = 0;
    double d = 0;
    EXPECT_FALSE(engine::portable::ParseNumber("1e40", f));
    EXPECT_FALSE(engine::ParseNumber("1e40", f));
    EXPECT_TRUE(engine::portable::ParseNumber("1e40", d));
}

TEST(NumberTextTest, FloatsAreWrittenShortestAndReadBackExactly) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {0.5f, "0.5"}, {-2.0f, "-2"}, {1.0f / 3.0f, "0.33333334"}, {1e-7f, "1e-07"}, {0.0f, "0"},
    };
    for (auto [value, text] : cases) {
        // Shortest means no digit to spare: 1/3 needs 0.33333334, since 0.3333333 reads back as a
        // neighbouring float.
        EXPECT_EQ(engine::portable::NumberText(value), text);
        float back = 0;
        ASSERT_TRUE(engine::ParseNumber(engine::NumberText(value), back)) << engine::NumberText(value);
        EXPECT_EQ(back, value);
    }
    // 16777217 is 2^24 + 1, which a float cannot hold; the literal is already 16777216, and that
    // is what must come back.
    for (float value : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(), 123456.789f, 16777217.0f}) {
        float back = 0;
        ASSERT_TRUE(engine::portable::ParseNumber(engine::portable::NumberText(value), back));
        EXPECT_EQ(back, value) << engine::portable::NumberText(value);
    }
    // Doubles alike, in both halves.
    for (double value : {0.1, 1.0 / 60.0, 16666.666666666668, -2.5e-300, 1700000000.016667,
                         std::numeric_limits<double>::max()}) {
        for (const std::string& text : {engine::NumberText(value), engine::portable::NumberText(value)}) {
            double back = 0;
            ASSERT_TRUE(engine::ParseNumber(text, back)) << text;
            EXPECT_EQ(back, value) << text;
        }
    }
    EXPECT_EQ(engine::portable::NumberText(0.25), "0.25");
}

TEST(NumberTextTest, IntegersTakeTheWholeTextWithinTheirRange) {
    int32_t i = 7;
    EXPECT_TRUE(engine::ParseNumber("-12", i));
    EXPECT_EQ(i, -12);
    // 2147483648 is one past the largest int32_t. The -12 parsed above must survive each refusal.
    for (const char* bad : {"", "+3", "3 ", "1.5", "2147483648", "x"}) {
        EXPECT_FALSE(engine::ParseNumber(bad, i)) << bad;
        EXPECT_EQ(i, -12);
    }
    uint64_t u = 1;
    // A minus sign must be refused for an unsigned type, not wrapped round to the maximum, which
    // the next line reads legitimately.
    EXPECT_FALSE(engine::ParseNumber("-1", u));
    EXPECT_TRUE(engine::ParseNumber("18446744073709551615", u));
    EXPECT_EQ(u, std::numeric_limits<uint64_t>::max());
}

}  // namespace
