/*
 * Runs NumberText's parsers over tables of texts and checks the result code of each, and for whole
 * numbers the parsed value too. The cases separate text that is no number at all from a
 * well-formed number that does not fit the range or type asked for. Spaces, trailing characters
 * and doubled signs make a text NotANumber, while a single leading plus is accepted.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/number_text.h"

using engine::NumberText;
using Result = NumberText::Result;

TEST(NumberText, WholeNumbersAreTheWholeTextWithinTheirRange)
{
    // 4294967297 is 2^32 + 1, which would come out as 1 if it were cut to 32 bits before the range
    // check.
    const struct {
        const char* text;
        Result result;
        int32_t value;
    } cases[] = {
        {"42", Result::Ok, 42},
        {"+7", Result::Ok, 7},
        {"-2147483648", Result::Ok, INT32_MIN},
        {"2147483647", Result::Ok, INT32_MAX},
        {"2147483648", Result::OutOfRange, 0},
        {"-2147483649", Result::OutOfRange, 0},
        {"4294967297", Result::OutOfRange, 0},
        {"12abc", Result::NotANumber, 0},
        {"1e9", Result::NotANumber, 0},
        {"1.5", Result::NotANumber, 0},
        {"", Result::NotANumber, 0},
        {"-", Result::NotANumber, 0},
        {"+-1", Result::NotANumber, 0},
        {"++5", Result::NotANumber, 0},
        {" 5", Result::NotANumber, 0},
        {"5 ", Result::NotANumber, 0},
    };
    for (const auto& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(NumberText::ParseWhole(c.text, INT32_MIN, INT32_MAX, value), c.result) << c.text;
        // A failed parse must leave the zero set above, not a partial value such as 12 from
        // "12abc".
        EXPECT_EQ(value, c.value) << c.text;
    }
    int32_t language = 0;
    // The upper bound belongs to the range: 42 passes and 43 does not.
    EXPECT_EQ(NumberText::ParseWhole<int32_t>("42", 0, 42, language), Result::Ok);
    EXPECT_EQ(NumberText::ParseWhole<int32_t>("43", 0, 42, language), Result::OutOfRange);
    uint64_t seed = 0;
    // 18446744073709551615 is 2^64 - 1, the largest uint64_t, and the next text is one more.
    EXPECT_EQ(NumberText::ParseWhole<uint64_t>("18446744073709551615", 0, UINT64_MAX, seed), Result::Ok);
    EXPECT_EQ(NumberText::ParseWhole<uint64_t>("18446744073709551616", 0, UINT64_MAX, seed), Result::OutOfRange);
    // "-1" is a proper number below an unsigned range, so it is OutOfRange, whereas "-x" has no
    // digits.
    EXPECT_EQ(NumberText::ParseWhole<uint64_t>("-1", 0, UINT64_MAX, seed), Result::OutOfRange);
    EXPECT_EQ(NumberText::ParseWhole<uint64_t>("-x", 0, UINT64_MAX, seed), Result::NotANumber);
}

TEST(NumberText, FloatsAreFiniteAndFitAFloat)
{
    // The largest float is about 3.4028e38, so 3.4e38 fits and 3.5e38 does not.
    const struct {
        const char* text;
        Result result;
    } cases[] = {
        {"1.5", Result::Ok},          {"-0.25", Result::Ok},          {"+2e3", Result::Ok},
        {"3.4e38", Result::Ok},       {"3.5e38", Result::OutOfRange}, {"nan", Result::NotANumber},
        {"-inf", Result::NotANumber}, {"1.5x", Result::NotANumber},   {"0x1p3", Result::NotANumber},
        {"1,5", Result::NotANumber},  {"", Result::NotANumber},
    };
    for (const auto& c : cases) {
        float value = 0.0f;
        EXPECT_EQ(NumberText::ParseFloat(c.text, value), c.result) << c.text;
    }
    float value = 0.0f;
    ASSERT_EQ(NumberText::ParseFloat("+2e3", value), Result::Ok);
    EXPECT_EQ(value, 2000.0f);
}
