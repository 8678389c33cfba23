#pragma once
// When the next frame of a loop may start, so that the loop runs no faster
// than a rate where the swap does not wait for the display (a virtual
// display, a driver or compositor that ignores the swap interval). Frames
// keep a steady cadence: one that starts late lets the next start sooner,
// by up to one interval; later than that the cadence starts afresh. Where
// the swap waits for the display, the frames come no sooner than the rate
// anyway and the pacer never holds one back.

namespace engine {

class FramePacer {
public:
    // Frames per second; 0 or less: no limit.
    void SetRate(double framesPerSecond) { interval_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0; }

    // A frame is due at `now` (seconds): when it should start, `now` or later.
    double StartAt(double now);
    // The next frame starts at once and the cadence from there (after input,
    // a pause, a change of rate that must not wait).
    void Restart() { started_ = false; }

private:
    double interval_ = 0;
    double next_ = 0;  // the earliest start of the next frame
    bool started_ = false;
};

}  // namespace engine
