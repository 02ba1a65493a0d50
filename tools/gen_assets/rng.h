#pragma once
// A small seeded generator (PCG32) so that every noise burst and every humanised note is the same on every build.
#include <cstdint>

namespace gen_assets {

class Rng {
public:
    explicit Rng(std::uint64_t seed);

    std::uint32_t NextUint();
    double Uniform();                       // [0, 1)
    double Range(double low, double high);  // [low, high)

private:
    std::uint64_t _state;
};

}  // namespace gen_assets
