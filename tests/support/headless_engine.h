#pragma once
// The engine on a backend for a test (the headless one: a 540 x 960 screen), a quiet log, and a clean shutdown.
// An exception that the frame loop caught fails the test: the catch keeps a player's game going, not a bug hidden.
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/fault_guard.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_platform.h"

template <class Backend>
class EngineOn : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::FaultGuard::ResetFaultCount();
        engine::Engine::Instance().SetPlatform(&_platform);
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::FaultGuard::FaultCount(), 0u) << "the frame loop caught an exception; see the log";
        engine::Engine::Instance().Shutdown();
        engine::Engine::Instance().SetPlatform(nullptr);
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick();
    }
    // Frames until done holds, for at most 10 real seconds: for answers from another thread or process. A step of
    // 0 runs frames without game time, so that no time limit of the game runs out meanwhile.
    bool StepUntil(const std::function<bool()>& done, int64_t stepNs = engine::Engine::FIXED_STEP_NS)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Engine::Instance().Tick(stepNs);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    Backend _platform;
};

using HeadlessEngine = EngineOn<engine::HeadlessPlatform>;
