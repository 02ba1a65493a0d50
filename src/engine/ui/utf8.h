#pragma once
// The one UTF-8 decoder of the engine. Text from outside (language files, replays, stored strings) may hold
// any bytes; these calls never read past the end and turn every broken byte into U+FFFD.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // The code point at pos, which moves past it; U+FFFD for a broken sequence, one byte used, and for
    // pos at or past the end (nothing used).
    static char32_t Decode(std::string_view text, size_t& pos);

    static bool IsValid(std::string_view text);
    // The offset of the first broken byte; npos for valid text.
    static size_t FirstInvalid(std::string_view text);
    // The text with every broken byte replaced by U+FFFD; valid text comes back unchanged.
    static std::string Sanitize(std::string_view text);
    // The longest start of the text of at most maxBytes that does not cut a character in two.
    static std::string_view Truncate(std::string_view text, size_t maxBytes);
};

}  // namespace engine
