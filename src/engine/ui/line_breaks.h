#pragma once
// Where a line of text may end between two characters, besides after a space: on either side of a Han
// or kana character, and between Thai letter clusters (Thai writes no spaces between words; a cluster is
// a letter with its vowel and tone marks, never split from a leading vowel). The renderer wraps and the
// label fitter measures by the same rule.
namespace engine {

class LineBreaks {
public:
    static bool Ideographic(char32_t c);
    static bool BreakBetween(char32_t before, char32_t after);
};

}  // namespace engine
