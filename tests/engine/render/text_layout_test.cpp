// The window backend's text runs and line breaks. Built when the test program links the window
// backend (BRICKMERE_HAVE_SDL).
#ifdef BRICKMERE_HAVE_SDL
#include "engine/platform/sdl/text_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

namespace {

using engine::TextLayout;
using Script = TextLayout::Script;

// A run with its text copied out, so that expected runs can be written as plain strings; the
// defaulted comparison lets EXPECT_EQ compare whole vectors.
struct Piece {
    std::string text;
    Script script;
    bool operator==(const Piece&) const = default;
};

// Splits without asking a font, so only scripts cut the text. A run's begin and length count
// bytes, not characters, which is why substr can take them directly.
std::vector<Piece> Pieces(const std::string& text)
{
    std::vector<Piece> pieces;
    for (const TextLayout::Run& run : TextLayout::Split(text)) {
        pieces.push_back({text.substr(run.begin, run.length), run.script});
    }
    return pieces;
}

// Ten pixels per code point.
float Measure(std::string_view s)
{
    float width = 0;
    // Decode moves pos past the code point it reads; the loop has no other step forward. Combining
    // marks count ten pixels too, so "สวั" measures 30.
    for (size_t pos = 0; pos < s.size(); width += 10) engine::Utf8::Decode(s, pos);
    return width;
}

TEST(TextLayout, SplitsRunsByScriptWithNeutralsJoiningTheirNeighbours)
{
    struct Case {
        std::string text;
        std::vector<Piece> runs;
    };
    // Spaces, digits and punctuation stay with the run before them, as in "Score: ", and leading
    // ones join the run that follows, as in "12 नमस्ते". Text of nothing else counts as Latin. The
    // comma in "世界、ゲーム" therefore goes with the Han run and not with the Kana.
    const Case cases[] = {
        {"", {}},
        {"Hello, world!", {{"Hello, world!", Script::Latin}}},
        {"1,234 !", {{"1,234 !", Script::Latin}}},
        {"สวัสดี 123", {{"สวัสดี 123", Script::Thai}}},
        {"12 नमस्ते", {{"12 नमस्ते", Script::Devanagari}}},
        {"Score: 안녕하세요", {{"Score: ", Script::Latin}, {"안녕하세요", Script::Hangul}}},
        {"こんにちは世界、ゲーム",
         {{"こんにちは", Script::Kana}, {"世界、", Script::Han}, {"ゲーム", Script::Kana}}},
        {"Привет, мир", {{"Привет, мир", Script::Cyrillic}}},
        {"مرحبا abc", {{"مرحبا ", Script::Arabic}, {"abc", Script::Latin}}},
        {"Level 5 ระดับ", {{"Level 5 ", Script::Latin}, {"ระดับ", Script::Thai}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pieces(c.text), c.runs) << c.text;
}

TEST(TextLayout, SendsWhatTheFontLacksToTheFallbackFont)
{
    // A Thai font without Latin figures and punctuation, as the one we ship.
    const auto thaiOnly = [](char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; };
    struct Cut {
        std::string text;
        bool fallback;
        bool operator==(const Cut&) const = default;
    };
    const auto cuts = [&](const std::string& text, const auto& has) {
        std::vector<Cut> out;
        for (const TextLayout::Run& run : TextLayout::Split(text, has)) out.push_back({text.substr(run.begin, run.length), run.fallback});
        return out;
    };
    // The space after "ราคา" stays in the Thai run although thaiOnly denies it, so a space alone
    // does not switch fonts. The digits do, and the space after them follows them into the
    // fallback run.
    EXPECT_EQ(cuts("ราคา 120 บาท!", thaiOnly),
              (std::vector<Cut>{{"ราคา ", false}, {"120 ", true}, {"บาท", false}, {"!", true}}));
    // A font that has everything keeps the script runs as they are.
    const auto all = [](char32_t) { return true; };
    EXPECT_EQ(cuts("Level 3 레벨", all), (std::vector<Cut>{{"Level 3 ", false}, {"레벨", false}}));
    EXPECT_TRUE(TextLayout::Split("", thaiOnly).empty());
}

TEST(TextLayout, ClassifiesTheEdgesOfEachScriptRange)
{
    struct Case {
        char32_t c;
        Script script;
    };
    // First and last code points of ranges, with some neighbours just outside: 0x0E7F is Thai,
    // 0x0E80 is not. The multiplication sign 0x00D7 sits among the accented Latin letters but is
    // Common.
    const Case cases[] = {
        {0x0E00, Script::Thai},   {0x0E7F, Script::Thai},       {0x0E80, Script::Common},
        {0x0900, Script::Devanagari}, {0x097F, Script::Devanagari}, {0xAC00, Script::Hangul},
        {0xD7A3, Script::Hangul}, {0x3041, Script::Kana},       {0x30FC, Script::Kana},
        {0x4E00, Script::Han},    {0x9FFF, Script::Han},        {0x3001, Script::Common},
        {U'0', Script::Common},   {U'z', Script::Latin},        {0x00D7, Script::Common},
    };
    for (const Case& c : cases) {
        // The cast prints the code point as a hex number; C++20 has no stream output for char32_t
        // here.
        EXPECT_EQ(TextLayout::Classify(c.c), c.script) << std::hex << static_cast<uint32_t>(c.c);
    }
}

TEST(TextLayout, BrokenTextStillSplitsIntoRunsThatCoverEveryByte)
{
    // Eight bytes: a two-byte lead with a space where its second byte belongs, then one whole Thai
    // letter, then 0xFF, which UTF-8 never uses.
    const std::string broken = "ab\xC3 \xE0\xB8\xAA\xFF";
    size_t covered = 0;
    for (const TextLayout::Run& run : TextLayout::Split(broken)) {
        // Each run must begin where the last one ended, so there is neither a gap nor an overlap;
        // the total afterwards catches a lost tail.
        EXPECT_EQ(run.begin, covered);
        covered += run.length;
    }
    EXPECT_EQ(covered, broken.size());
}

TEST(TextLayout, WrapsAtSpacesBetweenIdeographsAndBetweenThaiClusters)
{
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // At ten pixels a code point, "one two" is 70 wide and fits in 75, and 130 holds all 13
    // characters exactly. Width 0 turns wrapping off. A word wider than the line stays whole, the
    // spaces at a break are dropped, and an empty line between two newlines is kept.
    const Case cases[] = {
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 130, {"one two three"}},
        {"one two three", 0, {"one two three"}},
        {"one   two", 40, {"one", "two"}},
        {"abcdefghij xy", 50, {"abcdefghij", "xy"}},
        {"xy abcdefghij z", 50, {"xy", "abcdefghij", "z"}},
        {"a\nb", 100, {"a", "b"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"a\r\nb", 100, {"a", "b"}},
        {"日本語テキスト", 35, {"日本語", "テキス", "ト"}},
        {"Go 日本", 40, {"Go 日", "本"}},
        // Thai has no spaces: lines break between letter clusters, never before a mark or after a leading vowel.
        {"สวัสดีครับ", 30, {"สวั", "สดี", "ครั", "บ"}},
        {"สวัสดีครับ", 60, {"สวัสดี", "ครับ"}},
        {"เมืองเก่า", 20, {"เมื", "อง", "เก่า"}},  // clusters wider than the line stay whole
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        // Each line is copied into a string of its own for the comparison with the expected ones.
        for (std::string_view line : TextLayout::Wrap(c.text, c.width, Measure)) lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
    }
}

}  // namespace
#endif
