#pragma once
// A local calendar date and time to the second, with the arithmetic the game's timers need.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    DateTime() = default;
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0);

    // --- parts
    int32_t year() const;
    int32_t month() const;
    int32_t day() const;
    int32_t hour() const;
    int32_t minute() const;
    int32_t second() const;
    DateTime Date() const;  // midnight of the same day

    // --- arithmetic
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(_seconds + seconds); }
    DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }
    int64_t SecondsSince(const DateTime& earlier) const { return _seconds - earlier._seconds; }
    auto operator<=>(const DateTime&) const = default;

    // --- text: Format takes yyyy, MM, dd, HH, mm, ss; Parse reads the same pattern back strictly
    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    int64_t SecondsSinceEpoch() const { return _seconds; }
    static DateTime FromSeconds(int64_t secondsSinceEpoch);

private:
    int64_t _seconds = 0;  // since 1970-01-01 00:00:00, local time
};

}  // namespace engine
