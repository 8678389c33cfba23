#pragma once
// Frame timing. The engine's Tick writes it; everything else reads it.

namespace engine {

class Time {
public:
    // Scaled frame time; the fixed step while the fixed pass runs.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since the engine started.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    static long FrameCount();
    static bool InFixedTimeStep();

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(float unscaledDt);
    static void SetInFixedStep(bool inFixed);
};

}  // namespace engine
