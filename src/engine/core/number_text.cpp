#include "engine/core/number_text.h"

#include <cmath>

namespace engine {

std::string_view NumberText::Unsigned(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return text;
}

// Locale-free and strict: a settings value like "1.5x" is refused instead of read as 1.5.
NumberText::Result NumberText::ParseFloat(std::string_view text, float& value)
{
    const std::string_view digits = Unsigned(text);
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return Result::NotANumber;
    // from_chars takes a leading '-' but not '+'.
    const std::string_view number = !text.empty() && text.front() == '-' ? text : digits;
    float parsed = 0.0f;
    const auto [end, code] =
        std::from_chars(number.data(), number.data() + number.size(), parsed, std::chars_format::general);
    if (end != number.data() + number.size() || (code != std::errc() && code != std::errc::result_out_of_range)) {
        return Result::NotANumber;
    }
    if (code == std::errc::result_out_of_range) return Result::OutOfRange;
    if (!std::isfinite(parsed)) return Result::NotANumber;  // "inf", "nan"
    value = parsed;
    return Result::Ok;
}

}  // namespace engine
