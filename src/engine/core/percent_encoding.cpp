/*
 * Escapes byte by byte in one pass, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "engine/core/percent_encoding.h"

namespace engine {

std::string PercentEncoding::Encode(std::string_view text, std::string_view keptPunctuation)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up cannot give a negative index into DIGITS.
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') ||
                          (byte != 0 && keptPunctuation.find(c) != std::string_view::npos);
        if (kept) {
            escaped += c;
        } else {
            escaped += '%';
            // High half first: a space, 0x20, ends up as "%20".
            escaped += DIGITS[byte >> 4];
            escaped += DIGITS[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace engine
