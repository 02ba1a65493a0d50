#pragma once
// The game key that "/health" and "/test" require in the header "X-QUILLON-GAME-KEY". Compared in constant time
// (over digests, so that not even the key's length leaks through timing); the key itself is never logged.
#include <array>
#include <optional>
#include <string>

class GameKeyGuard {
public:
    enum class Verdict { Match, Mismatch, NotConfigured };

    // An empty key means none is configured.
    explicit GameKeyGuard(const std::string& key);

    Verdict Check(const std::optional<std::string>& presented) const;

private:
    std::optional<std::array<unsigned char, 32>> _digest;
};
