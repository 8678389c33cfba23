#include <gtest/gtest.h>

#include "engine/core/FrameClock.h"

using engine::FrameClock;

TEST(FrameClockTest, RealFrameTimeIsClampedAfterAStallAndForgottenAfterAPause) {
    FrameClock clock(10.0);
    EXPECT_FLOAT_EQ(clock.Next(10.016), 0.016f);
    EXPECT_FLOAT_EQ(clock.Next(13.0), static_cast<float>(FrameClock::MAX_FRAME_TIME));  // debugger stop
    EXPECT_FLOAT_EQ(clock.Next(12.0), 0.0f);  // a clock that steps back gives no negative frame
    EXPECT_FLOAT_EQ(clock.Next(12.02), 0.02f);
    clock.Reset(100.0);  // the window was away
    EXPECT_FLOAT_EQ(clock.Next(100.01), 0.01f);
}
