#pragma once
// The engine on a backend for a test (the headless one: a 540 x 960 screen), a quiet log, and a clean shutdown.
// An exception that the frame loop caught fails the test: the catch keeps a player's game going, not a bug hidden.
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

    Backend _platform;
};

using HeadlessEngine = EngineOn<engine::HeadlessPlatform>;
