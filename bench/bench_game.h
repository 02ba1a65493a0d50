#pragma once
// The game as the benchmarks run it: a fresh returning player in memory, the headless backend, the scenes
// registered. Made once per benchmark; shut down with it.
#include <cstdint>

#include "engine/platform/headless/headless_platform.h"

class BenchGame {
public:
    explicit BenchGame(uint32_t seed);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    engine::HeadlessPlatform& platform() { return _platform; }

private:
    engine::HeadlessPlatform _platform;
};
