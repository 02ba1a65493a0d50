/*
 * Steps a 64-bit linear congruential state and scrambles its previous value into 32 bits, so the
 * seed fixes the whole sequence.
 */
#include "gen_assets/rng.h"

namespace gen_assets {
namespace {

constexpr std::uint64_t MULTIPLIER = 6364136223846793005ULL;
constexpr std::uint64_t INCREMENT = 1442695040888963407ULL;

}  // namespace

Rng::Rng(std::uint64_t seed) : _state(seed + INCREMENT) { NextUint(); }

std::uint32_t Rng::NextUint()
{
    const std::uint64_t old = _state;
    _state = old * MULTIPLIER + INCREMENT;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // For a rot of 0 the mask turns a left shift by 32, which is undefined, into one by 0.
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

double Rng::Uniform() { return NextUint() * (1.0 / 4294967296.0); }

double Rng::Range(double low, double high) { return low + (high - low) * Uniform(); }

}  // namespace gen_assets
