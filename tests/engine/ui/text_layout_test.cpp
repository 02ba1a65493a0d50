// Script runs and line breaks of UTF-8 text; no font library needed.
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

namespace {

using engine::TextLayout;
using Script = TextLayout::Script;

struct Piece {
    std::string text;
    Script script;
    bool operator==(const Piece&) const = default;
};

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
    for (size_t pos = 0; pos < s.size(); width += 10) engine::Utf8::Decode(s, pos);
    return width;
}

std::vector<std::string> Lines(std::string_view text, float width)
{
    std::vector<std::string> lines;
    for (std::string_view line : TextLayout::Wrap(text, width, Measure)) lines.emplace_back(line);
    return lines;
}

TEST(TextLayout, SplitsRunsByScriptWithNeutralsJoiningTheirNeighbours)
{
    struct Case {
        std::string text;
        std::vector<Piece> runs;
    };
    const Case cases[] = {
        {"", {}},
        {"Hello, world!", {{"Hello, world!", Script::Latin}}},
        {"1,234 !", {{"1,234 !", Script::Latin}}},
        {"สวัสดี 123", {{"สวัสดี 123", Script::Thai}}},
        {"12 नमस्ते", {{"12 नमस्ते", Script::Devanagari}}},
        {"Score: 안녕하세요", {{"Score: ", Script::Latin}, {"안녕하세요", Script::Hangul}}},
        {"こんにちは世界、ゲーム", {{"こんにちは", Script::Kana}, {"世界、", Script::Han}, {"ゲーム", Script::Kana}}},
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
        for (const TextLayout::Run& run : TextLayout::Split(text, has))
            out.push_back({text.substr(run.begin, run.length), run.fallback});
        return out;
    };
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
    const Case cases[] = {
        {0x0E00, Script::Thai},       {0x0E7F, Script::Thai},   {0x0E80, Script::Common}, {0x0900, Script::Devanagari},
        {0x097F, Script::Devanagari}, {0xAC00, Script::Hangul}, {0xD7A3, Script::Hangul}, {0x3041, Script::Kana},
        {0x30FC, Script::Kana},       {0x4E00, Script::Han},    {0x9FFF, Script::Han},    {0x3001, Script::Common},
        {U'0', Script::Common},       {U'z', Script::Latin},    {0x00D7, Script::Common},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextLayout::Classify(c.c), c.script) << std::hex << static_cast<uint32_t>(c.c);
    }
}

TEST(TextLayout, BrokenTextStillSplitsIntoRunsThatCoverEveryByte)
{
    const std::string broken = "ab\xC3 \xE0\xB8\xAA\xFF";
    size_t covered = 0;
    for (const TextLayout::Run& run : TextLayout::Split(broken)) {
        EXPECT_EQ(run.begin, covered);
        covered += run.length;
    }
    EXPECT_EQ(covered, broken.size());
}

TEST(TextLayout, WrapsAfterSpacesAroundIdeographsAndAtLineEnds)
{
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 100, {""}},
        {"", 0, {""}},
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 130, {"one two three"}},
        {"one two three", 129, {"one two", "three"}},
        {"one two three", 0, {"one two three"}},
        {"one two three", -5, {"one two three"}},
        {"one   two", 40, {"one", "two"}},
        {"abcdefghij xy", 50, {"abcdefghij", "xy"}},
        {"xy abcdefghij z", 50, {"xy", "abcdefghij", "z"}},
        {"a\nb", 100, {"a", "b"}},
        {"a\nb", 0, {"a", "b"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"a\r\nb", 100, {"a", "b"}},
        {"日本語テキスト", 35, {"日本語", "テキス", "ト"}},
        {"Go 日本", 40, {"Go 日", "本"}},
        // Korean is set word by word: no break between two Hangul letters, only at spaces.
        {"아이템 상점", 30, {"아이템", "상점"}},
        {"아이템상점", 30, {"아이템상점"}},
        {"Level 3 레벨", 70, {"Level 3", "레벨"}},
        // Thai writes no spaces between words; lines break between words, and a word wider than the line
        // stays whole (our own cluster rule used to cut "สวัสดี" after "สวั").
        {"สวัสดีครับ", 30, {"สวัสดี", "ครับ"}},
        {"สวัสดีครับ", 60, {"สวัสดี", "ครับ"}},
        {"สวัสดีครับ", 100, {"สวัสดีครับ"}},
        {"เมืองเก่า", 20, {"เมือง", "เก่า"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

// At any width, every line of a Thai sentence is a run of whole words: it starts and ends where a word does.
TEST(TextLayout, BreaksThaiOnlyBetweenWords)
{
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"สวัสดีครับ", {"สวัสดี", "ครับ"}},
        {"ภาษาไทยง่ายนิดเดียว", {"ภาษา", "ไทย", "ง่าย", "นิด", "เดียว"}},
        {"กำลังโหลด", {"กำลัง", "โหลด"}},
        {"เกิดข้อผิดพลาด", {"เกิด", "ข้อ", "ผิด", "พลาด"}},  // a compound breaks between its words
        {"ยังล็อกอยู่", {"ยัง", "ล็อก", "อยู่"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        for (std::string_view w : TextLayout::Words(c.text)) words.emplace_back(w);
        EXPECT_EQ(words, c.words) << c.text;
        std::vector<size_t> wordEnds{0};
        for (const std::string& w : c.words) wordEnds.push_back(wordEnds.back() + w.size());
        const auto atWordEdge = [&](size_t offset) {
            return std::find(wordEnds.begin(), wordEnds.end(), offset) != wordEnds.end();
        };
        for (float width = 10; width <= Measure(c.text); width += 10) {
            for (std::string_view line : TextLayout::Wrap(c.text, width, Measure)) {
                const auto begin = static_cast<size_t>(line.data() - c.text.data());
                EXPECT_TRUE(atWordEdge(begin) && atWordEdge(begin + line.size()))
                    << c.text << " in " << width << ": " << line;
            }
        }
    }
}

// Japanese keeps closing punctuation with the character before it, at any width.
TEST(TextLayout, NeverStartsAJapaneseLineWithClosingPunctuation)
{
    const std::string texts[] = {
        "途中のゲームがあります。続きからプレイしますか？「いいえ」を選ぶと、途中のゲームは消えます。",
        "はい、いいえ！本当？「終わり」。",
    };
    const char* const closers[] = {"。", "、", "！", "？", "」"};
    for (const std::string& text : texts) {
        for (float width = 10; width < Measure(text); width += 10) {
            const std::vector<std::string> lines = Lines(text, width);
            EXPECT_GT(lines.size(), 1u);
            std::string joined;
            for (const std::string& line : lines) {
                joined += line;
                for (const char* closer : closers) {
                    EXPECT_NE(line.rfind(closer, 0), 0u) << "in " << width << ": " << line;
                }
            }
            EXPECT_EQ(joined, text);  // no character lost or doubled
        }
    }
}

TEST(TextLayout, WordsAreWhatNoLineCanSplit)
{
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"one  two\nthree", {"one", "two", "three"}},
        {"日本。", {"日", "本。"}},
        {"아이템 상점", {"아이템", "상점"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        for (std::string_view w : TextLayout::Words(c.text)) words.emplace_back(w);
        EXPECT_EQ(words, c.words) << c.text;
    }
}

// A copy of the text that ends right before a page no one may read, so that any read past its end (ours or
// ICU's, which the sanitizers do not see) stops the test.
class GuardedText {
public:
    explicit GuardedText(const std::string& text)
    {
        const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        _size = (text.size() / page + 2) * page;
        _pages = static_cast<char*>(mmap(nullptr, _size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        char* guard = _pages + _size - page;
        mprotect(guard, page, PROT_NONE);
        std::memcpy(guard - text.size(), text.data(), text.size());
        _view = std::string_view(guard - text.size(), text.size());
    }
    ~GuardedText() { munmap(_pages, _size); }
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;
    std::string_view view() const { return _view; }

private:
    char* _pages = nullptr;
    size_t _size = 0;
    std::string_view _view;
};

// Broken bytes wrap like any other character: every line is a piece of the text, together they hold every
// byte but the spaces the wrap trims, and no byte past the text is read (it ends without a NUL, at a guard page).
TEST(TextLayout, WrapsBrokenTextWithoutReadingPastIt)
{
    const std::string cases[] = {
        "ab\xC3 \xE0\xB8\xAA\xFF",
        "\xE0\xB8",
        "\xF0\x9F\x98",
        "\xC0\xAF\xED\xA0\x80 x \xF4\x90\x80\x80",
        "สวั\xB8สดี\x80ครับ",
        "日本\xE3\x80語",
        std::string("a\0b c", 5),
    };
    for (const std::string& text : cases) {
        const GuardedText guarded(text);
        const std::string_view view = guarded.view();
        for (float width : {0.0f, 10.0f, 20.0f, 50.0f, 1000.0f}) {
            std::string joined;
            for (std::string_view line : TextLayout::Wrap(view, width, Measure)) {
                EXPECT_TRUE(line.empty() ||
                            (line.data() >= view.data() && line.data() + line.size() <= view.data() + view.size()));
                joined += line;
            }
            std::string expected;
            std::copy_if(text.begin(), text.end(), std::back_inserter(expected), [](char c) { return c != ' '; });
            std::erase(joined, ' ');
            EXPECT_EQ(joined, expected) << "in " << width;
        }
        for (std::string_view word : TextLayout::Words(view)) {
            EXPECT_TRUE(word.data() >= view.data() && word.data() + word.size() <= view.data() + view.size());
        }
    }
}

}  // namespace
