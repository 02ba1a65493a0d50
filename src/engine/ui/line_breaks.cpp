/*
 * Sorts characters by Unicode range and decides from the two neighbours alone whether a line may
 * end between them.
 */
#include "engine/ui/line_breaks.h"

namespace engine {

namespace {
bool Thai(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }

// Vowel signs, tone marks and the repetition mark: they belong to the letter before them.
bool ThaiAttachesBefore(char32_t c)
{
    return c == 0x0E30 || c == 0x0E31 || (c >= 0x0E32 && c <= 0x0E3A) || c == 0x0E45 || (c >= 0x0E46 && c <= 0x0E4E);
}

bool ThaiLeadingVowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }
}  // namespace

bool LineBreaks::Ideographic(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F) ||
           (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3005 && c <= 0x3007) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool LineBreaks::BreakBetween(char32_t before, char32_t after)
{
    // One such side is enough: a Latin letter may be split from a kana beside it.
    if (Ideographic(before) || Ideographic(after)) return true;
    // U+0E40 then U+0E01 stays whole because the first is a leading vowel; U+0E01 then U+0E40 may
    // split.
    return Thai(before) && Thai(after) && !ThaiAttachesBefore(after) && !ThaiLeadingVowel(before);
}

}  // namespace engine
