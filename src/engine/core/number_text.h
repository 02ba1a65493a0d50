#pragma once
// Numbers typed by people (command lines, replay files, the save tool) read strictly: the whole text is the
// number, with an optional sign and nothing else around it, so "12abc" or "1e9" is never quietly 12 or 1.
// Callers word their own messages from the result.
#include <charconv>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace engine {

class NumberText {
public:
    enum class Result { Ok, NotANumber, OutOfRange };

    // A whole decimal number within [min, max]; a minus sign before an unsigned type is out of range.
    template <class T>
    static Result ParseWhole(std::string_view text, T min, T max, T& value)
    {
        static_assert(std::is_integral_v<T>);
        const bool negative = !text.empty() && text.front() == '-';
        const std::string_view digits = Unsigned(text);
        if (digits.empty() || digits.front() == '-' || digits.front() == '+') return Result::NotANumber;
        if (std::is_unsigned_v<T> && negative) {
            return digits.find_first_not_of("0123456789") == std::string_view::npos ? Result::OutOfRange
                                                                                    : Result::NotANumber;
        }
        T parsed{};
        const std::string_view number = negative ? text : digits;
        const auto [end, code] = std::from_chars(number.data(), number.data() + number.size(), parsed);
        if (end != number.data() + number.size() || (code != std::errc() && code != std::errc::result_out_of_range)) {
            return Result::NotANumber;
        }
        if (code == std::errc::result_out_of_range || parsed < min || parsed > max) return Result::OutOfRange;
        value = parsed;
        return Result::Ok;
    }

    // A finite decimal or exponent number that a float holds.
    static Result ParseFloat(std::string_view text, float& value);

private:
    static std::string_view Unsigned(std::string_view text);  // the text after one leading sign
};

}  // namespace engine
