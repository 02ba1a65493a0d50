#pragma once
// Holds a window's frames to a target rate where vsync does not: each frame is due one period after
// the previous one was due, so the rate does not drift with the time spent sleeping. A frame late by
// less than a period keeps the beat (the next one comes a little sooner); a later one starts a new
// beat from now, so a stall is never followed by a burst of hurried frames. Pure: the caller reads the
// clock and sleeps.
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int DEFAULT_DISPLAY_RATE = 60;  // what a display that reports no refresh (Xvfb) gets
    static constexpr int UNCAPPED_AIM_RATE = 120;    // what an uncapped run aims at: the fastest common display

    // The rate a window is held to: the display's refresh (displayRate, 0 when unknown), or the target
    // frame rate when one is set and lower; 0 when vsync already holds the display's rate or the caps
    // are lifted.
    static int CapFor(int displayRate, bool vsyncHolds, int targetFrameRate, bool capped);
    // The rate a window's frames are meant to come at, which the renderer fits its quality to: the display's
    // refresh, or the lower target frame rate; UNCAPPED_AIM_RATE with the caps lifted.
    static int AimFor(int displayRate, int targetFrameRate, bool capped);

    // Frames per second; 0 or less lifts the cap.
    void SetTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return _framesPerSecond; }

    // A frame is ready at now: the time to show it (now itself when it is due or late, or uncapped).
    Clock::time_point ShowAt(Clock::time_point now);

private:
    // Due times are counted from the beat's start, so that rounding never adds up.
    Clock::time_point DueTime(int64_t frame) const;

    int _framesPerSecond = 0;
    std::optional<Clock::time_point> _beatStart;  // none until the first capped frame
    int64_t _frame = 0;                           // frames since the beat started
};

}  // namespace engine
