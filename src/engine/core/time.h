#pragma once
// The frame clocks, read once per frame. Game time is scaled, unscaled time is real time.
// Both are kept as integer nanoseconds so that fixed steps add up exactly.
#include <cstdint>

namespace engine {

class Time {
public:
    // --- read by game code
    static float time();               // scaled seconds since start
    static float unscaledTime();       // real seconds since start
    static float deltaTime();          // scaled seconds of the current frame
    static float unscaledDeltaTime();  // real seconds of the current frame
    static float timeScale();
    static void SetTimeScale(float scale);
    static uint64_t frameCount();

    // --- exact clocks for waits and tweens
    static int64_t TimeNs();
    static int64_t UnscaledTimeNs();

    // --- driven by the engine
    static void Advance(int64_t unscaledStepNs);
    static void Reset();

    static int64_t SecondsToNs(double seconds);
};

}  // namespace engine
