#include "engine/core/frame_pacer.h"

namespace engine {

// Our own pacing only where vsync does not hold (as under Xvfb), or for a rate below the display's.
int FramePacer::CapFor(int displayRate, bool vsyncHolds, int targetFrameRate, bool capped)
{
    if (!capped) return 0;
    const int display = displayRate > 0 ? displayRate : DEFAULT_DISPLAY_RATE;
    if (targetFrameRate > 0 && targetFrameRate < display) return targetFrameRate;
    return vsyncHolds ? 0 : display;  // a second clock against a working vsync would only beat with it
}

// Uncapped frames come as fast as the machine draws them; aiming higher than any display shows would only
// cost picture.
int FramePacer::AimFor(int displayRate, int targetFrameRate, bool capped)
{
    if (!capped) return UNCAPPED_AIM_RATE;
    const int display = displayRate > 0 ? displayRate : DEFAULT_DISPLAY_RATE;
    return targetFrameRate > 0 && targetFrameRate < display ? targetFrameRate : display;
}

// A new rate starts its own beat; asking for the same rate again keeps the running one.
void FramePacer::SetTargetFrameRate(int framesPerSecond)
{
    const int rate = framesPerSecond > 0 ? framesPerSecond : 0;
    if (rate == _framesPerSecond) return;
    _framesPerSecond = rate;
    _beatStart.reset();  // a new rate starts its own beat
}

FramePacer::Clock::time_point FramePacer::DueTime(int64_t frame) const
{
    const std::chrono::nanoseconds offset(frame * 1'000'000'000 / _framesPerSecond);
    return *_beatStart + std::chrono::duration_cast<Clock::duration>(offset);
}

// Frames are due on a fixed beat: a slightly late frame does not shift the ones after it.
FramePacer::Clock::time_point FramePacer::ShowAt(Clock::time_point now)
{
    if (_framesPerSecond == 0) return now;
    if (!_beatStart) {
        _beatStart = now;
        _frame = 0;
        return now;
    }
    const Clock::time_point due = DueTime(++_frame);
    if (due >= now) return due;
    // Later than a whole period: what is lost stays lost.
    if (now - due >= DueTime(1) - *_beatStart) {
        _beatStart = now;
        _frame = 0;
    }
    return now;
}

}  // namespace engine
