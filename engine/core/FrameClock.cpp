#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {

float FrameClock::Next(double nowSeconds) {
    double dt = nowSeconds - last_;
    last_ = nowSeconds;
    return static_cast<float>(std::clamp(dt, 0.0, MAX_FRAME_TIME));
}

}  // namespace engine
