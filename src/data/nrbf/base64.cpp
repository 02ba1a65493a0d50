/*
 * Converts bytes to Base64 text and back, working in groups of three bytes and four characters.
 * Both directions share one alphabet: encoding indexes it directly, while decoding uses the
 * reverse table derived from it. Decoding checks the total length first, then each character, and
 * last the bits left over in a padded group. A refusal discards the bytes decoded so far and fills
 * the caller's message if one was asked for.
 */
#include "data/nrbf/base64.h"

#include <array>

namespace nrbf {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Digit values stop at 63, so this marker cannot be mistaken for one.
constexpr uint8_t kInvalid = 0xFF;

// The decode table is built at compile time from the alphabet, so the two can never disagree.
constexpr std::array<uint8_t, 256> MakeTable()
{
    std::array<uint8_t, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<uint8_t, 256> kTable = MakeTable();

bool Refuse(std::string* error, std::string message)
{
    if (error) *error = "Base64: " + std::move(message);
    return false;
}

}  // namespace

// RFC 4648 with padding, as the runtime's Convert.ToBase64String writes it.
std::string Base64::Encode(std::span<const uint8_t> bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(kAlphabet[(group >> 6) & 63]);
        text.push_back(kAlphabet[group & 63]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes remain and the missing ones count as zero. The single byte 0x4D splits
        // into digits 19 and 16, giving "TQ==".
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

// Strict: a stored record with a stray character is refused with its offset, never half decoded.
std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text, std::string* error)
{
    if (text.size() % 4 != 0) {
        Refuse(error, "length " + std::to_string(text.size()) + " is not a multiple of 4");
        return std::nullopt;
    }
    size_t padding = 0;
    // The length check above guarantees at least four characters here, so reading the second to
    // last is in range. A "=" anywhere else is looked up like a digit and refused.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t digits = last ? 4 - padding : 4;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto c = static_cast<uint8_t>(text[i + k]);
            uint8_t v = 0;
            if (k < digits) {
                v = kTable[c];
                if (v == kInvalid) {
                    Refuse(error, "bad character at offset " + std::to_string(i + k));
                    return std::nullopt;
                }
            }
            group = (group << 6) | v;
        }
        // Even the shortest group has two digits, 12 bits, so the first byte is complete.
        bytes.push_back(static_cast<uint8_t>(group >> 16));
        if (digits >= 3) bytes.push_back(static_cast<uint8_t>(group >> 8));
        if (digits == 4) bytes.push_back(static_cast<uint8_t>(group));
        // "TR==" would decode to 0x4D just as "TQ==" does, but leaves 0x1000 in the low 16 bits
        // and is refused, so one byte sequence has one text.
        if ((digits == 2 && (group & 0xFFFF) != 0) || (digits == 3 && (group & 0xFF) != 0)) {
            Refuse(error, "non-zero bits after the last byte");
            return std::nullopt;
        }
    }
    return bytes;
}

}  // namespace nrbf
