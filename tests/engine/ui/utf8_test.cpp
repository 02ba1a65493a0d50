#include "engine/ui/utf8.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::Utf8;

TEST(Utf8, DecodesAndReplacesBrokenBytesOneAtATime)
{
    struct Case {
        std::string bytes;
        char32_t first;
        size_t used;
    };
    const Case cases[] = {
        {"A", U'A', 1},
        {"\xC3\xA9", 0xE9, 2},
        {"\xE0\xB8\xAA", 0x0E2A, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xEF\xBF\xBD", 0xFFFD, 3},  // a written-out replacement character is text like any other
        {"\xC3", 0xFFFD, 1},          // cut short at the end
        {"\xF0\x9F\x98", 0xFFFD, 1},
        {"\xE0\xB8"
         "A",
         0xFFFD, 1},              // continuation byte missing
        {"\xC0\x80", 0xFFFD, 1},  // overlong
        {"\xE0\x80\xAF", 0xFFFD, 1},
        {"\xED\xA0\x80", 0xFFFD, 1},      // a surrogate
        {"\x80", 0xFFFD, 1},              // a lone continuation byte
        {"\xF4\x90\x80\x80", 0xFFFD, 1},  // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", 0xFFFD, 1},
        {"\xFF", 0xFFFD, 1},
    };
    for (const Case& c : cases) {
        size_t pos = 0;
        EXPECT_EQ(Utf8::Decode(c.bytes, pos), c.first) << testing::PrintToString(c.bytes);
        EXPECT_EQ(pos, c.used) << testing::PrintToString(c.bytes);
    }
}

TEST(Utf8, NeverReadsPastTheEnd)
{
    // A sequence that would be whole if the view ran on: the bytes after the view must not count.
    const std::string buffer = "x\xE0\xB8\xAA";
    for (size_t length = 2; length < buffer.size(); ++length) {
        const std::string_view cut(buffer.data(), length);
        size_t pos = 1;
        EXPECT_EQ(Utf8::Decode(cut, pos), Utf8::REPLACEMENT) << length;
        EXPECT_EQ(pos, 2u);
    }
    size_t end = 3;
    EXPECT_EQ(Utf8::Decode("abc", end), Utf8::REPLACEMENT);
    EXPECT_EQ(end, 3u);
}

TEST(Utf8, SanitizeReplacesEachBrokenByteAndKeepsValidText)
{
    constexpr size_t VALID = std::string_view::npos;
    struct Case {
        std::string in;
        std::string out;
        size_t firstInvalid;
    };
    const Case cases[] = {
        {"", "", VALID},
        {"plain", "plain", VALID},
        {"한글 ไทย \xEF\xBF\xBD", "한글 ไทย \xEF\xBF\xBD", VALID},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b",
         1},
        {"\xE0\xB8", "\xEF\xBF\xBD\xEF\xBF\xBD", 0},
        {"한x\xC0\x80y", "한x\xEF\xBF\xBD\xEF\xBF\xBDy", 4},  // the offset in bytes, after a character of three
        {"ok\xF0\x9F\x98", "ok\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", 2},  // cut short at the end
        {std::string("nul\0ok", 6), std::string("nul\0ok", 6), VALID},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::FirstInvalid(c.in), c.firstInvalid) << testing::PrintToString(c.in);
        EXPECT_EQ(Utf8::IsValid(c.in), c.in == c.out) << testing::PrintToString(c.in);
        const std::string clean = Utf8::Sanitize(c.in);
        EXPECT_EQ(clean, c.out) << testing::PrintToString(c.in);
        EXPECT_TRUE(Utf8::IsValid(clean));
    }
}

TEST(Utf8, TruncateNeverCutsACharacterInTwo)
{
    struct Case {
        std::string text;
        size_t maxBytes;
        std::string kept;
    };
    const Case cases[] = {
        {"abc", 3, "abc"},
        {"abc", 2, "ab"},
        {"abc", 0, ""},
        {"a한", 3, "a"},  // 한 takes three bytes: one short of the end keeps only "a"
        {"a한", 4, "a한"},
        {"a한b", 4, "a한"},
        {"\xF0\x9F\x98\x80z", 3, ""},
        {"\xF0\x9F\x98\x80z", 4, "\xF0\x9F\x98\x80"},
        {"a\x80\x80\x80\x80\x80", 4, "a"},  // broken bytes: at most a character's length is given back
        {"\x80\x80\x80\x80\x80\x80", 5, "\x80\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Truncate(c.text, c.maxBytes), c.kept) << c.text << " to " << c.maxBytes;
}

}  // namespace
