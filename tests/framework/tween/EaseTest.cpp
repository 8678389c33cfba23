/*
 * Checks the easing functions against a table of precomputed values, and the two ways of reaching
 * them against each other. Ease::GetFunction hands out a stored function for a type, while
 * Ease::Interpolate evaluates a type directly; both must give identical results. Values outside
 * the enumeration are covered too, and act as plain linear progress.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/tween/Ease.h"

using Zandrel::Ease;

namespace {

// The five results belong by position to the sample points in the ps array of the test below, so
// both have to keep the same order.
struct Row {
    Ease::Type type;
    std::array<float, 5> at;  // p = 0, 0.25, 0.5, 0.75, 1
};

// Worked out in double precision from the closed forms (the bounce pieces from
// their exact fractions), independently of the code under test.
const std::vector<Row> TABLE = {
    {Ease::Type::Linear, {0.0f, 0.2500000f, 0.5000000f, 0.7500000f, 1.0000000f}},
    {Ease::Type::QuadIn, {0.0f, 0.0625000f, 0.2500000f, 0.5625000f, 1.0000000f}},
    {Ease::Type::QuadOut, {0.0f, 0.4375000f, 0.7500000f, 0.9375000f, 1.0000000f}},
    {Ease::Type::QuadOutIn, {0.0f, 0.1250000f, 0.5000000f, 0.8750000f, 1.0000000f}},
    {Ease::Type::CubicIn, {0.0f, 0.0156250f, 0.1250000f, 0.4218750f, 1.0000000f}},
    {Ease::Type::CubicOut, {0.0f, 0.5781250f, 0.8750000f, 0.9843750f, 1.0000000f}},
    {Ease::Type::CubicInOut, {0.0f, 0.0625000f, 0.5000000f, 0.9375000f, 1.0000000f}},
    {Ease::Type::QuartIn, {0.0f, 0.0039062f, 0.0625000f, 0.3164062f, 1.0000000f}},
    {Ease::Type::QuartOut, {0.0f, 0.6835938f, 0.9375000f, 0.9960938f, 1.0000000f}},
    {Ease::Type::QuartInOut, {0.0f, 0.0312500f, 0.5000000f, 0.9687500f, 1.0000000f}},
    {Ease::Type::QuintIn, {0.0f, 0.0009766f, 0.0312500f, 0.2373047f, 1.0000000f}},
    {Ease::Type::QuintOut, {0.0f, 0.7626953f, 0.9687500f, 0.9990234f, 1.0000000f}},
    {Ease::Type::QuintInOut, {0.0f, 0.0156250f, 0.5000000f, 0.9843750f, 1.0000000f}},
    {Ease::Type::SineIn, {0.0f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0000000f}},
    {Ease::Type::SineOut, {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0000000f}},
    {Ease::Type::SineInOut, {0.0f, 0.1464466f, 0.5000000f, 0.8535534f, 1.0000000f}},
    {Ease::Type::CircIn, {0.0f, 0.0317542f, 0.1339746f, 0.3385622f, 1.0000000f}},
    {Ease::Type::CircOut, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0000000f}},
    {Ease::Type::CircInOut, {0.0f, 0.0669873f, 0.5000000f, 0.9330127f, 1.0000000f}},
    {Ease::Type::ExpoIn, {0.0f, 0.0055243f, 0.0312500f, 0.1767767f, 1.0000000f}},
    {Ease::Type::ExpoOut, {0.0f, 0.8232233f, 0.9687500f, 0.9944757f, 1.0000000f}},
    {Ease::Type::ExpoInOut, {0.0f, 0.0156250f, 0.5000000f, 0.9843750f, 1.0000000f}},
    {Ease::Type::ElasticIn, {0.0f, -0.0051038f, -0.0220971f, 0.0676495f, 1.0000000f}},
    {Ease::Type::ElasticOut, {0.0f, 0.9323505f, 1.0220971f, 1.0051038f, 1.0000000f}},
    {Ease::Type::ElastinInOut, {0.0f, -0.0110485f, 0.5000000f, 1.0110485f, 1.0000000f}},
    {Ease::Type::BackIn, {0.0f, -0.1611517f, -0.3750000f, -0.1084551f, 1.0000000f}},
    {Ease::Type::BackOut, {0.0f, 1.1084551f, 1.3750000f, 1.1611517f, 1.0000000f}},
    {Ease::Type::BackInOut, {0.0f, -0.1875000f, 0.5000000f, 1.1875000f, 1.0000000f}},
    {Ease::Type::BounceIn, {0.0f, 0.0411357f, 0.2812500f, 0.5273438f, 1.0000000f}},
    {Ease::Type::BounceOut, {0.0f, 0.4726562f, 0.7187500f, 0.9588643f, 1.0000000f}},
    {Ease::Type::BounceInOut, {0.0f, 0.1406250f, 0.5000000f, 0.8593750f, 1.0000000f}},
};

TEST(EaseTest, EveryTypeMatchesWorkedValues) {
    // A type added to Ease without a matching row stops the test here, before the loop could pass
    // over it unnoticed.
    ASSERT_EQ(TABLE.size(), static_cast<size_t>(Ease::TYPES_COUNT));
    // These points are exact in binary, so the inputs add no rounding error of their own. For
    // QuadIn, 0.25 gives 0.25 * 0.25 = 0.0625.
    const float ps[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (const Row& row : TABLE) {
        const Ease::EaseFunction& f = Ease::GetFunction(row.type);
        for (int i = 0; i < 5; ++i) {
            // Without the trace a failure would name the same source line for all types and
            // points.
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(row.type) << " p " << ps[i]);
            // The table is rounded to seven decimals and the functions work in float, hence a
            // small tolerance instead of equality.
            EXPECT_NEAR(f(ps[i]), row.at[i], 2e-6f);
            // Compared exactly, because both routes should do the same float arithmetic.
            EXPECT_EQ(Ease::Interpolate(ps[i], row.type), f(ps[i]));
        }
    }
}

TEST(EaseTest, OneSharedFunctionPerTypeAndIdentityOutOfRange) {
    // Compares addresses, not results: asking twice must return the same stored object, so a
    // caller can keep the reference without a copy being made per request.
    EXPECT_EQ(&Ease::GetFunction(Ease::Type::BackOut), &Ease::GetFunction(Ease::Type::BackOut));
    EXPECT_NE(&Ease::GetFunction(Ease::Type::BackOut), &Ease::GetFunction(Ease::Type::BackIn));
    // One value below the range, the first one past it (the table has 31 rows, numbered from 0)
    // and one far beyond. The input has to come back unchanged, so exact equality is right here.
    for (int bad : {-1, 31, 1000}) {
        auto type = static_cast<Ease::Type>(bad);
        EXPECT_EQ(Ease::GetFunction(type)(0.3f), 0.3f);
        EXPECT_EQ(Ease::Interpolate(0.7f, type), 0.7f);
    }
    // The named function and the lookup by type must agree at a point that is not in the table.
    EXPECT_EQ(Ease::Interpolate(0.4f, Ease::Type::BounceOut), Ease::BounceEaseOut(0.4f));
}

}  // namespace
