#include "engine/core/clock.h"

#include <ctime>

#include "engine/core/time.h"

namespace engine {

namespace {
struct Fixed {
    std::optional<DateTime> start;
    int64_t unscaledAtStartNs = 0;
};

Fixed& F()
{
    static Fixed fixed;
    return fixed;
}
}  // namespace

// A fixed start (tests, replays) advances with the engine's real-time clock, so timed rules play out the same each run.
DateTime Clock::Now()
{
    const Fixed& f = F();
    if (f.start) return f.start->AddSeconds((Time::UnscaledTimeNs() - f.unscaledAtStartNs) / 1'000'000'000);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void Clock::SetFixedStart(std::optional<DateTime> start)
{
    F().start = start;
    F().unscaledAtStartNs = Time::UnscaledTimeNs();
}

}  // namespace engine
