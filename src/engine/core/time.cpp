#include "engine/core/time.h"

#include <cmath>

namespace engine {

namespace {
struct Clocks {
    int64_t timeNs = 0;
    int64_t unscaledNs = 0;
    int64_t deltaNs = 0;
    int64_t unscaledDeltaNs = 0;
    float scale = 1.0f;
    uint64_t frame = 0;
};

Clocks& C()
{
    static Clocks clocks;
    return clocks;
}

float ToSeconds(int64_t ns) { return static_cast<float>(static_cast<double>(ns) * 1e-9); }
}  // namespace

float Time::time() { return ToSeconds(C().timeNs); }
float Time::unscaledTime() { return ToSeconds(C().unscaledNs); }
float Time::deltaTime() { return ToSeconds(C().deltaNs); }
float Time::unscaledDeltaTime() { return ToSeconds(C().unscaledDeltaNs); }
float Time::timeScale() { return C().scale; }
void Time::SetTimeScale(float scale) { C().scale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return C().frame; }
int64_t Time::TimeNs() { return C().timeNs; }
int64_t Time::UnscaledTimeNs() { return C().unscaledNs; }

// Time is kept in whole nanoseconds: summing float steps would drift a frame late on longer waits.
void Time::Advance(int64_t unscaledStepNs)
{
    Clocks& c = C();
    c.unscaledDeltaNs = unscaledStepNs;
    c.deltaNs = c.scale == 1.0f ? unscaledStepNs
                                : static_cast<int64_t>(std::llround(unscaledStepNs * static_cast<double>(c.scale)));
    c.unscaledNs += c.unscaledDeltaNs;
    c.timeNs += c.deltaNs;
    ++c.frame;
}

void Time::Reset() { C() = Clocks{}; }

// Whole microseconds: durations are written as float literals (0.15f is a hair above 0.15) and
// must not slip a frame because of it.
int64_t Time::SecondsToNs(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1e6)) * 1000; }

}  // namespace engine
