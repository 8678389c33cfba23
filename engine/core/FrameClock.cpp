/*
 * Measures each frame from the previous reading: a clock that steps back yields 0, a 3 s stall
 * 0.1.
 */
#include "engine/core/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

double FrameClock::ToMicroseconds(double seconds) { return std::round(seconds * 1e6) / 1e6; }

double FrameClock::Next(double nowSeconds) {
    double dt = nowSeconds - last_;
    last_ = nowSeconds;
    return ToMicroseconds(std::clamp(dt, 0.0, MAX_FRAME_TIME));
}

}  // namespace engine
