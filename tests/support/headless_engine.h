#pragma once
// The engine on a backend for a test (the headless one: a 540 x 960 screen), a quiet log, and a clean shutdown,
// with the helpers every fixture steps time, sends input and counts sounds by.
// An exception that the frame loop caught fails the test: the catch keeps a player's game going, not a bug hidden.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/audio/audio_log.h"
#include "engine/core/engine.h"
#include "engine/core/fault_guard.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/ui/rect_transform.h"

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
    void StepSeconds(double seconds)  // whole frames, rounded up
    {
        const double frames = seconds * 1e9 / static_cast<double>(engine::Engine::FIXED_STEP_NS);
        Step(static_cast<int>(std::ceil(frames - 1e-9)));
    }

    // --- input through the engine's queue, window pixels from the bottom left; each event gets its own frame
    void Press(glm::vec2 p) { Send(engine::InputEvent::Type::PointerDown, p); }
    void MoveTo(glm::vec2 p) { Send(engine::InputEvent::Type::PointerMove, p); }
    void Release(glm::vec2 p) { Send(engine::InputEvent::Type::PointerUp, p); }
    void Tap(glm::vec2 p)
    {
        Press(p);
        Release(p);
    }
    void Tap(const engine::Component* widget) { Tap(CenterOf(widget)); }
    void Key(engine::Key key)  // down this frame, up the next
    {
        Send(engine::InputEvent::Type::KeyDown, {}, key);
        Send(engine::InputEvent::Type::KeyUp, {}, key);
    }
    // The centre of a widget's object's layout, where a finger taps it.
    static glm::vec2 CenterOf(const engine::Component* widget)
    {
        const engine::Rect r = widget->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
    }
    // The sound effects of this path played so far.
    static int EffectCount(std::string_view path)
    {
        int count = 0;
        for (const engine::AudioLog::Entry& e : engine::AudioLog::Entries()) {
            if (e.kind == engine::AudioLog::Entry::Kind::Effect && e.resourcePath == path) ++count;
        }
        return count;
    }

    Backend _platform;

private:
    void Send(engine::InputEvent::Type type, glm::vec2 p, engine::Key key = engine::Key::Count)
    {
        engine::Input::QueueEvent({type, p, key});
        Step();
    }
};

using HeadlessEngine = EngineOn<engine::HeadlessPlatform>;
