/*
 * Holds the configured game key only as a SHA-256 digest and judges a presented key by its digest.
 */
#include "game_key_guard.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace {

std::array<unsigned char, 32> Digest(const std::string& text)
{
    std::array<unsigned char, 32> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return digest;
}

}  // namespace

GameKeyGuard::GameKeyGuard(const std::string& key)
{
    // An empty key leaves _digest unset, and Check then answers NotConfigured whatever was
    // presented.
    if (!key.empty()) _digest = Digest(key);
}

GameKeyGuard::Verdict GameKeyGuard::Check(const std::optional<std::string>& presented) const
{
    if (!_digest) return Verdict::NotConfigured;
    // An absent key is a mismatch, like a wrong one.
    if (!presented) return Verdict::Mismatch;
    const std::array<unsigned char, 32> digest = Digest(*presented);
    return CRYPTO_memcmp(digest.data(), _digest->data(), digest.size()) == 0 ? Verdict::Match : Verdict::Mismatch;
}
