#pragma once
// The engine on its headless backend for a test: a 540 x 960 screen, a quiet log, and a clean shutdown.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_platform.h"

class HeadlessEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        engine::Engine::Instance().SetPlatform(&_platform);
    }
    void TearDown() override
    {
        engine::Engine::Instance().Shutdown();
        engine::Engine::Instance().SetPlatform(nullptr);
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick();
    }

    engine::HeadlessPlatform _platform;
};
