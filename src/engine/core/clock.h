#pragma once
// "Now" in local time. The device clock by default; tests and headless runs fix a start time, from which
// the clock then runs on with the engine's real time.
#include <optional>

#include "engine/core/date_time.h"

namespace engine {

class Clock {
public:
    static DateTime Now();
    static void SetFixedStart(std::optional<DateTime> start);  // nullopt: the device clock
};

}  // namespace engine
