#pragma once
// Script runs and line breaks of UTF-8 text, free of any font library. SDL_ttf shapes with HarfBuzz
// only for the script it is told, so a label is drawn run by run, each with its own script; spaces,
// digits and punctuation join the run around them. Broken UTF-8 reads as U+FFFD (engine::Utf8).
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    enum class Script { Common, Latin, Cyrillic, Arabic, Devanagari, Thai, Hangul, Kana, Han };

    struct Run {
        size_t begin = 0;  // bytes into the text
        size_t length = 0;
        Script script = Script::Latin;
        bool fallback = false;  // drawn in the fallback font: the label's own font lacks these characters
    };

    // --- characters
    static Script Classify(char32_t c);
    static const char* Tag(Script script);  // the ISO 15924 name HarfBuzz takes ("Latn", "Thai", ...)
    static bool RightToLeft(Script script);

    // --- runs and lines
    static std::vector<Run> Split(std::string_view utf8);  // never a Common run; empty text gives none
    // The same runs, each cut where the label's font stops or starts having the characters (some fonts
    // of one script carry no Latin figures or punctuation); spaces stay with the characters before them.
    static std::vector<Run> Split(std::string_view utf8, const std::function<bool(char32_t)>& fontHas);
    // Lines of at most maxWidth (as measured), broken where ICU's line breaker allows (after spaces, between
    // Thai words, around ideographs but never before closing punctuation such as "。"), never between two
    // Hangul letters, and always at '\n'. A word wider than the line stays whole. maxWidth <= 0 breaks only
    // at '\n'. The label fitter measures by the same lines.
    static std::vector<std::string_view> Wrap(std::string_view utf8, float maxWidth,
                                              const std::function<float(std::string_view)>& measure);
    // The pieces no wrap can split, without the spaces after them; what a line must at least hold.
    static std::vector<std::string_view> Words(std::string_view utf8);
};

}  // namespace engine
