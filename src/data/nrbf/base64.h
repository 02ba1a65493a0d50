#pragma once
// Base64 of RFC 4648 (standard alphabet, "=" padding), the text form of the stored records.
// Decoding is strict: the length must be a multiple of 4, padding only at the end, no other character (no white
// space, no line breaks), and the unused bits of the last group must be zero (the canonical form).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // The bytes, or nullopt with a message in *error (when error is not null).
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text, std::string* error = nullptr);
};

}  // namespace nrbf
