#pragma once
// Body encryption (AES-256-CBC with PKCS#7, keys shared with the server) and MD5 digests, on OpenSSL's EVP
// interface. Keys and vectors are settings ("EncoderKey", "EncoderIv", "DecryptStringKey", "DecryptStringIv"):
// never built in, never logged. Every failure logs one line and gives an empty text; nothing throws.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Encoder {
public:
    static constexpr size_t KEY_BYTES = 32;
    static constexpr size_t IV_BYTES = 16;

    // --- bodies: Base64 of the ciphertext; the one-argument forms use the "EncoderKey" / "EncoderIv" settings
    static std::string EncryptAES(std::string_view data);
    static std::string DecryptAES(std::string_view data);
    static std::string EncryptAES(std::string_view data, std::string_view key, std::string_view iv);
    static std::string DecryptAES(std::string_view data, std::string_view key, std::string_view iv);
    // Base64 text under the "DecryptStringKey" / "DecryptStringIv" settings.
    static std::string DecryptString(std::string_view text);

    // --- digests: 32 lowercase hexadecimal digits
    static std::string EncodingMd5(std::string_view text);
    static std::string EncodingMd5Bytes(std::span<const uint8_t> bytes);
    static std::string EncodingMd5File(std::istream& stream);  // empty when the stream cannot be read to its end

    // --- the cipher on raw bytes: nullopt on a key or vector of the wrong size or a failed (bad padding) decryption
    static std::optional<std::vector<uint8_t>> EncryptBytes(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                            std::span<const uint8_t> iv);
    static std::optional<std::vector<uint8_t>> DecryptBytes(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                            std::span<const uint8_t> iv);
};
