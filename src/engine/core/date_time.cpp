/*
 * Holds a moment as one signed count of seconds from the start of 1970, with no time zone, and
 * works out the calendar fields from it on demand. The constructor turns a date into days and then
 * seconds; the getters floor the seconds to a day number and convert that back. Format and Parse
 * walk the same token table, so text written with a full pattern reads back to the same second for
 * four-digit years.
 */
#include "engine/core/date_time.h"

#include <cctype>

namespace engine {

namespace {
// Howard Hinnant's civil-date algorithms: days since 1970-01-01 and back.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // Years run from March here, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 =
    // 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years is 146097 days; 719468 moves day 0 from 1 March of year 0 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

// Howard Hinnant's days-to-civil conversion: exact for every date, no time zone tables needed.
void CivilFromDays(int64_t z, int32_t& y, int32_t& m, int32_t& d)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so the last day of a leap year stays in its
    // own year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

// Rounds down where plain division rounds towards zero. One second before 1970 is day -1, which
// gives 23:59:59 on 31 December 1969.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The Gregorian rule, for checking parsed dates.
int32_t DaysInMonth(int32_t y, int32_t m)
{
    static const int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month must be 1 to 12, as it indexes the table.
    return m == 2 && leap ? 29 : days[m - 1];
}

struct Field {
    std::string_view token;
    int width;
};
// The order must match the values arrays in Format and Parse, which share the index. Case matters:
// MM is the month, mm the minute.
constexpr Field FIELDS[] = {{"yyyy", 4}, {"MM", 2}, {"dd", 2}, {"HH", 2}, {"mm", 2}, {"ss", 2}};
}  // namespace

// Nothing is range-checked; excess carries over, so hour 24 becomes 0:00 of the next day.
DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
    : _seconds(DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second)
{
}

DateTime DateTime::FromSeconds(int64_t secondsSinceEpoch)
{
    DateTime t;
    t._seconds = secondsSinceEpoch;
    return t;
}

int32_t DateTime::year() const
{
    int32_t y, m, d;
    CivilFromDays(FloorDiv(_seconds, 86400), y, m, d);
    return y;
}
int32_t DateTime::month() const
{
    int32_t y, m, d;
    CivilFromDays(FloorDiv(_seconds, 86400), y, m, d);
    return m;
}
int32_t DateTime::day() const
{
    int32_t y, m, d;
    CivilFromDays(FloorDiv(_seconds, 86400), y, m, d);
    return d;
}
int32_t DateTime::hour() const { return static_cast<int32_t>((_seconds - FloorDiv(_seconds, 86400) * 86400) / 3600); }
int32_t DateTime::minute() const { return static_cast<int32_t>((_seconds - FloorDiv(_seconds, 3600) * 3600) / 60); }
int32_t DateTime::second() const { return static_cast<int32_t>(_seconds - FloorDiv(_seconds, 60) * 60); }
DateTime DateTime::Date() const { return FromSeconds(FloorDiv(_seconds, 86400) * 86400); }

// The runtime's custom format tokens ("yyyy", "MM", "dd", ...), so stored dates read back in the real game.
std::string DateTime::Format(std::string_view pattern) const
{
    const int32_t values[] = {year(), month(), day(), hour(), minute(), second()};
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (size_t f = 0; f < std::size(FIELDS); ++f) {
            if (pattern.substr(i, FIELDS[f].token.size()) != FIELDS[f].token) continue;
            std::string digits = std::to_string(values[f]);
            while (static_cast<int>(digits.size()) < FIELDS[f].width) digits.insert(digits.begin(), '0');
            out += digits;
            i += FIELDS[f].token.size();
            matched = true;
            break;
        }
        // A character that starts no token is copied as it stands.
        if (!matched) out += pattern[i++];
    }
    return out;
}

// The inverse of Format for the same tokens; anything that does not fit the pattern is refused.
std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern)
{
    // Fields absent from the pattern keep these values: "09:07" read with "HH:mm" is 1970-01-01
    // 09:07:00.
    int32_t values[] = {1970, 1, 1, 0, 0, 0};
    size_t t = 0;
    for (size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (size_t f = 0; f < std::size(FIELDS); ++f) {
            if (pattern.substr(i, FIELDS[f].token.size()) != FIELDS[f].token) continue;
            int32_t v = 0;
            for (int k = 0; k < FIELDS[f].width; ++k, ++t) {
                // Each token needs its full width in digits, so "2024/3/5" fails against
                // "yyyy/MM/dd".
                if (t >= text.size() || !std::isdigit(static_cast<unsigned char>(text[t]))) return std::nullopt;
                v = v * 10 + (text[t] - '0');
            }
            values[f] = v;
            i += FIELDS[f].token.size();
            matched = true;
            break;
        }
        if (matched) continue;
        if (t >= text.size() || text[t] != pattern[i]) return std::nullopt;
        ++t;
        ++i;
    }
    if (t != text.size()) return std::nullopt;
    const auto [y, mo, d, h, mi, s] = values;
    // The month is tested before DaysInMonth uses it. Digits carry no sign, so the time parts need
    // only upper limits.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return DateTime(y, mo, d, h, mi, s);
}

}  // namespace engine
