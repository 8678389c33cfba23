/*
 * Hands out start times from a schedule that moves on with every frame.
 */
#include "engine/core/FramePacer.h"

namespace engine {

double FramePacer::StartAt(double now) {
    if (interval_ <= 0) return now;
    if (!started_) {
        started_ = true;
        next_ = now + interval_;
        return now;
    }
    const double start = now > next_ ? now : next_;
    // With interval_ 0.1 and next_ 1.0, a start at 1.05 gives 1.1, one at 1.25 gives 1.35.
    next_ = start - next_ > interval_ ? start + interval_ : next_ + interval_;
    return start;
}

}  // namespace engine
