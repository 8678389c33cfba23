/*
 * Feeds the pacer made-up ready times in seconds and checks the start times it returns, so the
 * results depend on no real clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FramePacer.h"

namespace {

TEST(FramePacerTest, FramesStartOnACadenceNoFasterThanTheRate) {
    struct Case {
        const char* what;
        double rate;
        std::vector<double> due;     // when each frame was ready
        std::vector<double> starts;  // when the pacer lets it start
    };
    const Case cases[] = {
        {"no limit", 0, {0, 0.001, 0.002}, {0, 0.001, 0.002}},
        {"swaps that return at once wait for the cadence", 50, {1.0, 1.001, 1.021}, {1.0, 1.02, 1.04}},
        {"frames slower than the rate never wait", 50, {1.0, 1.03, 1.06}, {1.0, 1.03, 1.06}},
        {"a late frame lets the next come sooner", 50, {1.0, 1.03, 1.031}, {1.0, 1.03, 1.04}},
        {"past an interval late the cadence starts afresh", 50, {1.0, 1.07, 1.071}, {1.0, 1.07, 1.09}},
    };
    // The cadence carries over between calls, so each case has its own pacer. At rate 50 the slots
    // are 0.02 apart: a start at 1.03 misses slot 1.02 by less than an interval and 1.04 still
    // stands, while 1.07 is 0.05 late, so the next slot is 1.09.
    for (const Case& c : cases) {
        engine::FramePacer pacer;
        pacer.SetRate(c.rate);
        for (size_t i = 0; i < c.due.size(); ++i) EXPECT_NEAR(pacer.StartAt(c.due[i]), c.starts[i], 1e-9) << c.what << " #" << i;
    }
}

TEST(FramePacerTest, ARestartLetsTheNextFrameStartAtOnce) {
    engine::FramePacer pacer;
    pacer.SetRate(30);
    EXPECT_DOUBLE_EQ(pacer.StartAt(2.0), 2.0);
    pacer.Restart();  // a touch while resting at a slow rate
    pacer.SetRate(60);
    EXPECT_DOUBLE_EQ(pacer.StartAt(2.001), 2.001);
    EXPECT_NEAR(pacer.StartAt(2.002), 2.001 + 1.0 / 60, 1e-9);
}

}  // namespace
