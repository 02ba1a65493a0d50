#include "engine/ui/utf8.h"

namespace engine {

char32_t Utf8::Decode(std::string_view text, size_t& pos)
{
    if (pos >= text.size()) return REPLACEMENT;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    size_t extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++pos;
        return REPLACEMENT;
    }
    if (extra >= text.size() - pos) {  // cut short at the end
        ++pos;
        return REPLACEMENT;
    }
    for (size_t i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return REPLACEMENT;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are broken too.
    static constexpr char32_t MIN_FOR_LENGTH[4] = {0, 0x80, 0x800, 0x10000};
    if (c < MIN_FOR_LENGTH[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return REPLACEMENT;
    }
    pos += extra + 1;
    return c;
}

bool Utf8::IsValid(std::string_view text) { return FirstInvalid(text) == std::string_view::npos; }

size_t Utf8::FirstInvalid(std::string_view text)
{
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        // A U+FFFD that is written out takes three bytes; a broken byte takes one.
        if (Decode(text, pos) == REPLACEMENT && pos - start == 1) return start;
    }
    return std::string_view::npos;
}

std::string Utf8::Sanitize(std::string_view text)
{
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        if (Decode(text, pos) == REPLACEMENT && pos - start == 1) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

std::string_view Utf8::Truncate(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // Back to the start of the character that would be cut; a character has at most three bytes after its first.
    for (int k = 0; k < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++k) --end;
    return text.substr(0, end);
}

}  // namespace engine
