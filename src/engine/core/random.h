#pragma once
// The one source of random draws for game rules, so a seed replays a game exactly.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1

private:
    static uint64_t Next();
};

}  // namespace engine
