#pragma once
// Real frame time for Engine::Tick. A stall (a debugger stop, a window drag,
// a slow load) would otherwise arrive as one huge step and throw the ball
// through walls; it is clamped instead.

namespace engine {

class FrameClock {
public:
    static constexpr double MAX_FRAME_TIME = 0.1;  // seconds

    explicit FrameClock(double nowSeconds) : last_(nowSeconds) {}

    // Seconds since the previous call, in [0, MAX_FRAME_TIME].
    float Next(double nowSeconds);
    // Forget the time in between (after a pause the time away does not count).
    void Reset(double nowSeconds) { last_ = nowSeconds; }

private:
    double last_;
};

}  // namespace engine
