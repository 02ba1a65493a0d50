#include "engine/ui/text_layout.h"

#include <algorithm>
#include <memory>
#include <string>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include "engine/core/log.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {
struct Range {
    char32_t first, last;
    TextLayout::Script script;
};

// Letters of each script we ship text for; anything else is Common and takes its neighbours' script.
constexpr Range RANGES[] = {
    {U'A', U'Z', TextLayout::Script::Latin},          {U'a', U'z', TextLayout::Script::Latin},
    {0x00C0, 0x00D6, TextLayout::Script::Latin},      {0x00D8, 0x00F6, TextLayout::Script::Latin},
    {0x00F8, 0x024F, TextLayout::Script::Latin},      {0x1E00, 0x1EFF, TextLayout::Script::Latin},
    {0x0400, 0x052F, TextLayout::Script::Cyrillic},   {0x0600, 0x06FF, TextLayout::Script::Arabic},
    {0x0750, 0x077F, TextLayout::Script::Arabic},     {0x08A0, 0x08FF, TextLayout::Script::Arabic},
    {0xFB50, 0xFDFF, TextLayout::Script::Arabic},     {0xFE70, 0xFEFF, TextLayout::Script::Arabic},
    {0x0900, 0x097F, TextLayout::Script::Devanagari}, {0xA8E0, 0xA8FF, TextLayout::Script::Devanagari},
    {0x0E00, 0x0E7F, TextLayout::Script::Thai},       {0x1100, 0x11FF, TextLayout::Script::Hangul},
    {0x3130, 0x318F, TextLayout::Script::Hangul},     {0xA960, 0xA97F, TextLayout::Script::Hangul},
    {0xAC00, 0xD7FF, TextLayout::Script::Hangul},     {0x3040, 0x30FF, TextLayout::Script::Kana},
    {0x31F0, 0x31FF, TextLayout::Script::Kana},       {0xFF66, 0xFF9F, TextLayout::Script::Kana},
    {0x2E80, 0x2FDF, TextLayout::Script::Han},        {0x3005, 0x3007, TextLayout::Script::Han},
    {0x3400, 0x4DBF, TextLayout::Script::Han},        {0x4E00, 0x9FFF, TextLayout::Script::Han},
    {0xF900, 0xFAFF, TextLayout::Script::Han},        {0x20000, 0x3FFFF, TextLayout::Script::Han},
};

// One line iterator per thread: making one loads ICU's rules and dictionaries, which costs far more than a
// label's wrap. Null when ICU cannot give one (data missing); then paragraphs break only at '\n'.
icu::BreakIterator* LineIterator()
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            Log::Error(std::string("ICU gives no line breaker (") + u_errorName(status) +
                       "): text wraps only at line ends");
            made.reset();
        }
        return made;
    }();
    return iterator.get();
}

// Korean is set word by word, as the game's texts are written for: no break between two Hangul letters.
bool InsideHangulWord(std::string_view text, size_t at, const std::vector<size_t>& starts)
{
    const auto it = std::lower_bound(starts.begin(), starts.end(), at);
    if (it == starts.begin() || it == starts.end() || at >= text.size()) return false;
    size_t before = *(it - 1), after = at;
    return TextLayout::Classify(Utf8::Decode(text, before)) == TextLayout::Script::Hangul &&
           TextLayout::Classify(Utf8::Decode(text, after)) == TextLayout::Script::Hangul;
}

// Byte offsets inside one paragraph where a line may end (UAX #14 with ICU's dictionaries, so Thai breaks
// between words); the last is the paragraph's end. Only offsets where engine::Utf8 starts a character count,
// so a line never cuts a broken byte sequence differently from how the renderer decodes it.
std::vector<size_t> BreakOpportunities(std::string_view text)
{
    std::vector<size_t> starts;
    for (size_t pos = 0; pos < text.size(); Utf8::Decode(text, pos)) starts.push_back(pos);
    std::vector<size_t> breaks;
    icu::BreakIterator* iterator = LineIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    // The length is given, so ICU reads no byte past the view (which need not end in a NUL).
    utext_openUTF8(&utext, text.data(), static_cast<int64_t>(text.size()), &status);
    if (iterator && U_SUCCESS(status)) {
        iterator->setText(&utext, status);
        for (int32_t at = iterator->next(); U_SUCCESS(status) && at != icu::BreakIterator::DONE;
             at = iterator->next()) {
            const auto b = static_cast<size_t>(at);
            if (b < text.size() &&
                (!std::binary_search(starts.begin(), starts.end(), b) || InsideHangulWord(text, b, starts))) {
                continue;
            }
            breaks.push_back(b);
        }
        UErrorCode resetStatus = U_ZERO_ERROR;
        UText empty = UTEXT_INITIALIZER;
        utext_openUTF8(&empty, "", 0, &resetStatus);
        iterator->setText(&empty, resetStatus);  // let go of the caller's text
        utext_close(&empty);
    }
    utext_close(&utext);
    if (breaks.empty() || breaks.back() != text.size()) breaks.push_back(text.size());
    return breaks;
}

std::string_view TrimSpaces(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Each line of the text without its '\n' (or "\r\n").
template <typename Visit>
void ForEachParagraph(std::string_view text, Visit visit)
{
    size_t start = 0;
    while (true) {
        const size_t newline = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        visit(paragraph);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
}

// Greedy fill over the line-break opportunities; a word wider than the line gets a line of its own.
void WrapParagraph(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& measure,
                   std::vector<std::string_view>& lines)
{
    if (maxWidth <= 0 || measure(text) <= maxWidth) {
        lines.push_back(text);
        return;
    }
    const auto emit = [&](size_t from, size_t to) {
        const std::string_view line = TrimSpaces(text.substr(from, to - from));
        if (!line.empty()) lines.push_back(line);
    };
    const std::vector<size_t> breaks = BreakOpportunities(text);
    size_t lineStart = 0;
    size_t lastFit = 0;  // equal to lineStart while nothing fits on the line
    for (size_t i = 0; i < breaks.size();) {
        const size_t end = breaks[i];
        if (end <= lineStart || measure(TrimSpaces(text.substr(lineStart, end - lineStart))) <= maxWidth) {
            lastFit = std::max(lastFit, end);
            ++i;
            continue;
        }
        if (lastFit > lineStart) {
            emit(lineStart, lastFit);  // then try the same break on the next line
            lineStart = lastFit;
        } else {
            emit(lineStart, end);  // a word wider than the line
            lineStart = lastFit = end;
            ++i;
        }
    }
    emit(lineStart, text.size());
}
}  // namespace

TextLayout::Script TextLayout::Classify(char32_t c)
{
    for (const Range& r : RANGES) {
        if (c >= r.first && c <= r.last) return r.script;
    }
    return Script::Common;
}

// ISO 15924 codes, as HarfBuzz expects them for shaping.
const char* TextLayout::Tag(Script script)
{
    switch (script) {
        case Script::Common:
            return "Zyyy";
        case Script::Latin:
            return "Latn";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Arabic:
            return "Arab";
        case Script::Devanagari:
            return "Deva";
        case Script::Thai:
            return "Thai";
        case Script::Hangul:
            return "Hang";
        case Script::Kana:
            return "Kana";
        case Script::Han:
            return "Hani";
    }
    return "Zyyy";
}

bool TextLayout::RightToLeft(Script script) { return script == Script::Arabic; }

// Runs of one script; common characters (spaces, digits) join the run they are in, so they are shaped with it.
std::vector<TextLayout::Run> TextLayout::Split(std::string_view utf8)
{
    std::vector<Run> runs;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t start = pos;
        const Script s = Classify(Utf8::Decode(utf8, pos));
        if (runs.empty()) {
            runs.push_back({start, pos - start, s});
            continue;
        }
        Run& last = runs.back();
        if (s == Script::Common || s == last.script || last.script == Script::Common) {
            // Leading neutrals take the first script that follows them.
            if (last.script == Script::Common) last.script = s;
            last.length = pos - last.begin;
            continue;
        }
        runs.push_back({start, pos - start, s});
    }
    if (!runs.empty() && runs.front().script == Script::Common) runs.front().script = Script::Latin;
    return runs;
}

// Script runs split again where the font lacks a glyph, since there is no font fallback to do it.
std::vector<TextLayout::Run> TextLayout::Split(std::string_view utf8, const std::function<bool(char32_t)>& fontHas)
{
    std::vector<Run> pieces;
    for (const Run& run : Split(utf8)) {
        size_t pos = run.begin;
        const size_t end = run.begin + run.length;
        while (pos < end) {
            const size_t start = pos;
            const char32_t c = Utf8::Decode(utf8, pos);
            const bool fallback = c != U' ' && !fontHas(c);
            const bool sameRun = !pieces.empty() && pieces.back().begin + pieces.back().length == start &&
                                 pieces.back().script == run.script;
            if (sameRun && (pieces.back().fallback == fallback || c == U' ')) {
                pieces.back().length = pos - pieces.back().begin;
            } else {
                pieces.push_back({start, pos - start, run.script, fallback});
            }
        }
    }
    return pieces;
}

std::vector<std::string_view> TextLayout::Wrap(std::string_view utf8, float maxWidth,
                                               const std::function<float(std::string_view)>& measure)
{
    std::vector<std::string_view> lines;
    ForEachParagraph(utf8, [&](std::string_view paragraph) { WrapParagraph(paragraph, maxWidth, measure, lines); });
    return lines;
}

// The pieces between line-break opportunities: what the label fitter must fit whole.
std::vector<std::string_view> TextLayout::Words(std::string_view utf8)
{
    std::vector<std::string_view> words;
    ForEachParagraph(utf8, [&](std::string_view paragraph) {
        size_t from = 0;
        for (const size_t to : BreakOpportunities(paragraph)) {
            const std::string_view word = TrimSpaces(paragraph.substr(from, to - from));
            if (!word.empty()) words.push_back(word);
            from = to;
        }
    });
    return words;
}

}  // namespace engine
