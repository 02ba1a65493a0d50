/*
 * Turns text into Base64 of its AES-256-CBC ciphertext and back, and computes MD5 digests in
 * hexadecimal. Both directions end in Cipher, which reports failure only as nullopt; the text
 * functions around it check the sizes, log the failure and return an empty string. The digest
 * functions share Md5, which takes its input in one or many pieces and holds a failure until
 * Finish.
 */
#include "net/encoder.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "data/nrbf/base64.h"
#include "engine/core/build_settings.h"
#include "engine/core/log.h"
#include "net/log_excerpt.h"

namespace {

// A view without a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string Hex(std::span<const uint8_t> digest)
{
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        // High half first, so 0xA7 gives "a7" and a leading zero is kept.
        hex += DIGITS[b >> 4];
        hex += DIGITS[b & 0x0F];
    }
    return hex;
}

// One pass of EVP_aes_256_cbc in either direction; PKCS#7 padding is EVP's default.
std::optional<std::vector<uint8_t>> Cipher(bool encrypt, std::span<const uint8_t> data, std::span<const uint8_t> key,
                                           std::span<const uint8_t> iv)
{
    // EVP takes the key and vector as bare pointers without lengths, so a shorter one would be
    // read past its end.
    if (key.size() != Encoder::KEY_BYTES || iv.size() != Encoder::IV_BYTES) return std::nullopt;
    // EVP counts in int: a larger input is refused rather than cut.
    if (data.size() > static_cast<size_t>(INT32_MAX) - 2 * EVP_MAX_BLOCK_LENGTH) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding makes the ciphertext longer than the input, by 1 to 16 bytes; the spare block leaves
    // room for it.
    std::vector<uint8_t> out(data.size() + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    int tail = 0;
    // Encrypting 20 bytes, Update writes 16 and Final the padded last block of 16, so 32 remain
    // after the resize. When decrypting, Final checks the padding, and it fails too on input that
    // is not whole blocks.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(written) + static_cast<size_t>(tail));
    return out;
}

// A key or vector setting of the wrong size is named, never shown.
bool CheckSizes(std::string_view what, std::string_view key, std::string_view iv)
{
    if (key.size() == Encoder::KEY_BYTES && iv.size() == Encoder::IV_BYTES) return true;
    engine::Log::Error(std::string(what) + ": the key must be " + std::to_string(Encoder::KEY_BYTES) +
                       " bytes and the vector " + std::to_string(Encoder::IV_BYTES) + " bytes; got " +
                       std::to_string(key.size()) + " and " + std::to_string(iv.size()));
    return false;
}

class Md5 {
public:
    Md5() : _ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free)
    {
        _ok = _ctx && EVP_DigestInit_ex(_ctx.get(), EVP_md5(), nullptr) == 1;
    }
    // After a failure the context, which may be null, is not touched again.
    void Add(const void* data, size_t size) { _ok = _ok && EVP_DigestUpdate(_ctx.get(), data, size) == 1; }
    // The hexadecimal digest, or empty when OpenSSL failed on the way.
    std::string Finish()
    {
        std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
        unsigned int size = 0;
        // Final ends the digest, so Finish works once per object. MD5 sets size to 16, which gives
        // 32 digits.
        if (!_ok || EVP_DigestFinal_ex(_ctx.get(), digest.data(), &size) != 1) {
            engine::Log::Error("MD5 digest failed");
            return {};
        }
        return Hex(std::span<const uint8_t>(digest.data(), size));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _ctx;
    bool _ok = false;
};

}  // namespace

std::optional<std::vector<uint8_t>> Encoder::EncryptBytes(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                          std::span<const uint8_t> iv)
{
    return Cipher(true, data, key, iv);
}

std::optional<std::vector<uint8_t>> Encoder::DecryptBytes(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                                          std::span<const uint8_t> iv)
{
    return Cipher(false, data, key, iv);
}

std::string Encoder::EncryptAES(std::string_view data)
{
    return EncryptAES(data, engine::BuildSettings::Get("EncoderKey"), engine::BuildSettings::Get("EncoderIv"));
}

std::string Encoder::DecryptAES(std::string_view data)
{
    return DecryptAES(data, engine::BuildSettings::Get("EncoderKey"), engine::BuildSettings::Get("EncoderIv"));
}

// The key and vector texts are used as their UTF-8 bytes, which is how the server reads them too.
std::string Encoder::EncryptAES(std::string_view data, std::string_view key, std::string_view iv)
{
    // Cipher checks the sizes too but cannot say what was wrong; checking here logs the cause.
    if (!CheckSizes("EncryptAES", key, iv)) return {};
    const auto cipher = EncryptBytes(Bytes(data), Bytes(key), Bytes(iv));
    if (!cipher) {
        engine::Log::Error("AES_encrypt failed on " + std::to_string(data.size()) + " bytes");
        return {};
    }
    return nrbf::Base64::Encode(*cipher);
}

// Outside input: not Base64 or a wrong padding is one line and an empty text.
std::string Encoder::DecryptAES(std::string_view data, std::string_view key, std::string_view iv)
{
    if (!CheckSizes("DecryptAES", key, iv)) return {};
    const auto cipher = nrbf::Base64::Decode(data);
    // A failed decode skips the cipher and shares the error path below.
    const auto plain = cipher ? DecryptBytes(*cipher, Bytes(key), Bytes(iv)) : std::nullopt;
    if (!plain) {
        engine::Log::Error("AES_decrypt " + LogExcerpt::Of(data));
        return {};
    }
    // An encrypted empty text also decrypts to an empty string, so callers cannot tell it from a
    // failure by the result.
    return Text(*plain);
}

// Same cipher under keys of its own; a bad text is a logged empty answer like DecryptAES, not an escaping error.
std::string Encoder::DecryptString(std::string_view text)
{
    // Named strings, because Bytes only points into them while the cipher runs.
    const std::string key = engine::BuildSettings::Get("DecryptStringKey");
    const std::string iv = engine::BuildSettings::Get("DecryptStringIv");
    if (!CheckSizes("DecryptString", key, iv)) return {};
    const auto cipher = nrbf::Base64::Decode(text);
    const auto plain = cipher ? DecryptBytes(*cipher, Bytes(key), Bytes(iv)) : std::nullopt;
    if (!plain) {
        engine::Log::Error("DecryptString " + LogExcerpt::Of(text));
        return {};
    }
    return Text(*plain);
}

std::string Encoder::EncodingMd5(std::string_view text) { return EncodingMd5Bytes(Bytes(text)); }

std::string Encoder::EncodingMd5Bytes(std::span<const uint8_t> bytes)
{
    Md5 md5;
    md5.Add(bytes.data(), bytes.size());
    return md5.Finish();
}

// Read in blocks so that a large file never sits in memory whole.
std::string Encoder::EncodingMd5File(std::istream& stream)
{
    Md5 md5;
    std::array<char, 64 * 1024> block{};
    // A short last read makes the stream false yet still delivers bytes, hence the gcount test.
    // With 100000 bytes the passes add 65536 and then 34464; the next read yields 0 and ends the
    // loop.
    while (stream.read(block.data(), block.size()) || stream.gcount() > 0) {
        md5.Add(block.data(), static_cast<size_t>(stream.gcount()));
    }
    // The loop also stops on a read error or a stream that had already failed; without this check
    // a digest of only part of the data would be returned.
    if (stream.bad() || !stream.eof()) {
        engine::Log::Error("EncodingMd5File: the stream could not be read to its end");
        return {};
    }
    return md5.Finish();
}
