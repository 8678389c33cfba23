/*
 * Checks the bounds of Random's integer and float ranges over many draws, and that a seed fixes
 * the sequence; each test sets its own seed, so its draws do not depend on other tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, IntegerRangeExcludesMaxAndCoversEveryValue) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2, -1, 0, 1 and 2.
    EXPECT_EQ(seen.size(), 5u);
    // With equal or reversed bounds the first one is returned.
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
    Random::InitState(11);
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(0.25f, 0.75f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.75f);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(42);
    auto a = draw();
    Random::InitState(42);
    EXPECT_EQ(a, draw());
    Random::InitState(43);
    EXPECT_NE(a, draw());
}
