#include "data/utility.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"

std::string Utility::DateTimeToString(const engine::DateTime& date) { return date.Format(DATE_PATTERN); }

// An unreadable stored date counts as long past, so whatever waits on it becomes due instead of never.
engine::DateTime Utility::StringToDateTime(const std::string& text)
{
    const engine::DateTime fallback = engine::Clock::Now().Date().AddDays(-10);
    if (text.empty()) return fallback;
    if (auto parsed = engine::DateTime::Parse(text, DATE_PATTERN)) return *parsed;
    // The mission check reads its dates every second: one line per bad text is enough.
    static std::set<std::string> reported;
    if (reported.insert(text).second) {
        engine::Log::Error("Utility StringToDateTime cannot read \"" + text + "\"; taken as 10 days ago");
    }
    return fallback;
}

// Scans on after each replacement, so a replacement that contains the pattern does not loop.
std::string Utility::ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// At least two digits: resource keys number their entries "01", "02", ...
std::string Utility::GetLeadingZerosNumber(int64_t n)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, n < 0 ? "-%02lld" : "%02lld", static_cast<long long>(n < 0 ? -n : n));
    return buffer;
}

// At most two decimals and no trailing zeros, as a "0.##" format prints.
std::string Utility::GetFloat2String(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(x * 100.0) / 100.0);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// Thousands separated by commas in every language, so scores read the same everywhere.
std::string Utility::GetDecimalMarkNumber(int64_t n)
{
    const bool negative = n < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

glm::vec4 Utility::GetColor255(float r, float g, float b, float a) { return glm::vec4(r, g, b, a) * (1.0f / 255.0f); }

glm::vec2 Utility::ConvertMousePointToUIPoint(glm::vec2 p)
{
    return p * (1334.0f / static_cast<float>(engine::Screen::height()));
}
