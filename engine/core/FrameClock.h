#pragma once
// Real frame time for Engine::Tick. A stall (a debugger stop, a window drag,
// a slow load) would otherwise arrive as one huge step and throw the ball
// through walls; it is clamped instead. Frame times are whole microseconds,
// so a recording writes each one short and exact.

namespace engine {

class FrameClock {
public:
    static constexpr double MAX_FRAME_TIME = 0.1;  // seconds

    explicit FrameClock(double nowSeconds) : last_(nowSeconds) {}

    // Seconds since the previous call, in [0, MAX_FRAME_TIME], to the microsecond.
    double Next(double nowSeconds);
    // Forget the time in between (after a pause the time away does not count).
    void Reset(double nowSeconds) { last_ = nowSeconds; }

    // `seconds` to the nearest microsecond.
    static double ToMicroseconds(double seconds);

private:
    double last_;
};

}  // namespace engine
