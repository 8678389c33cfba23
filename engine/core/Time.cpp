/*
 * Keeps the clock in one shared state. BeginFrame advances it once per call, and the getters
 * return what it left there until the next call.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {

struct TimeState {
    float unscaledDelta = 0;
    float delta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    double time = 0;
    double unscaledTime = 0;
    long frame = 0;
    bool inFixed = false;
};

TimeState& T() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() { return T().inFixed ? T().fixedDelta : T().delta; }
float Time::UnscaledDeltaTime() { return T().unscaledDelta; }
float Time::FixedDeltaTime() { return T().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) T().fixedDelta = seconds;
}
float Time::TimeScale() { return T().scale; }
// A negative scale becomes 0, so scaled time can stand still but not run back.
void Time::SetTimeScale(float scale) { T().scale = scale < 0 ? 0 : scale; }
double Time::TimeSinceStart() { return T().time; }
double Time::UnscaledTimeSinceStart() { return T().unscaledTime; }
long Time::FrameCount() { return T().frame; }
bool Time::InFixedTimeStep() { return T().inFixed; }

// Also puts the time scale and the fixed step back to their defaults.
void Time::Reset() { T() = TimeState{}; }

void Time::BeginFrame(float unscaledDt) {
    TimeState& t = T();
    t.unscaledDelta = unscaledDt;
    // With a scale of 0.5, a 0.02 s frame adds 0.01 to time and 0.02 to unscaledTime.
    t.delta = unscaledDt * t.scale;
    t.time += t.delta;
    t.unscaledTime += unscaledDt;
    ++t.frame;
}

void Time::SetInFixedStep(bool inFixed) { T().inFixed = inFixed; }

}  // namespace engine
