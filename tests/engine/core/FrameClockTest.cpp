#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"

using engine::FrameClock;

TEST(FrameClockTest, RealFrameTimeIsClampedAfterAStallAndForgottenAfterAPause) {
    FrameClock clock(10.0);
    EXPECT_DOUBLE_EQ(clock.Next(10.016), 0.016);
    EXPECT_DOUBLE_EQ(clock.Next(13.0), FrameClock::MAX_FRAME_TIME);  // debugger stop
    EXPECT_DOUBLE_EQ(clock.Next(12.0), 0.0);  // a clock that steps back gives no negative frame
    EXPECT_DOUBLE_EQ(clock.Next(12.02), 0.02);
    clock.Reset(100.0);  // the window was away
    EXPECT_DOUBLE_EQ(clock.Next(100.01), 0.01);
    // Whole microseconds: what a recording writes is what the frame took.
    EXPECT_EQ(clock.Next(100.0266674), 0.016667);
}
