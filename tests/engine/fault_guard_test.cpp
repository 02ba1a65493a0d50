/*
 * Checks that an exception from game code is caught at the place where the engine called it.
 * Hooks, routines, pointer handlers, tween callbacks and posted callbacks are made to throw. Under
 * the Log policy the guard counts the fault, logs its type, message and origin, and the frame goes
 * on; under Abort the program stops. Policy and count are global, so the fixture saves the one and
 * resets the other.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/fault_guard.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_engine.h"

using engine::Engine;
using engine::FaultGuard;
using engine::GameObject;

namespace {
// Does not derive from std::exception, so the guard has no message to show and must name the type
// instead.
struct Custom {};

// Throws from the hook it is told to, and counts the updates it survives.
class Thrower : public engine::Behaviour {
public:
    // Left empty it matches no hook, which makes a well-behaved neighbour out of the same class.
    std::string hook;
    int updates = 0;
    void Start() override { Throw("Start"); }
    void Update() override
    {
        // Counted before the throw, so a failing update is counted as well.
        ++updates;
        Throw("Update");
    }
    void LateUpdate() override { Throw("LateUpdate"); }
    void OnApplicationPause(bool) override { Throw("OnApplicationPause"); }
    engine::Routine Failing()
    {
        // Puts a suspension before the throw, so the exception comes out when the engine resumes
        // the routine and not out of the StartRoutine call.
        co_await engine::NextFrame{};
        throw std::out_of_range("routine went past the list");
    }

private:
    void Throw(const char* now)
    {
        // The comparison is by text, since one side is a std::string.
        if (hook == now) throw std::runtime_error(std::string("boom in ") + now);
    }
};

// The loop goes on in Log mode; each test checks the line and clears the count for the fixture.
class Faults : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        // Saved before it is changed, so that TearDown can hand the former policy back.
        _policy = FaultGuard::GetPolicy();
        FaultGuard::SetPolicy(FaultGuard::Policy::Log);
        engine::Log::Clear();
    }
    void TearDown() override
    {
        FaultGuard::SetPolicy(_policy);
        FaultGuard::ResetFaultCount();
        HeadlessEngine::TearDown();
    }
    FaultGuard::Policy _policy{};
};
}  // namespace

TEST_F(Faults, AThrowingHookIsLoggedWithTypeMessageObjectAndHookAndTheFrameGoesOn)
{
    for (const char* hook : {"Start", "Update", "LateUpdate", "OnApplicationPause"}) {
        SCOPED_TRACE(hook);
        engine::Log::Clear();
        // All four rounds share one fixture, so the count starts again for each hook.
        FaultGuard::ResetFaultCount();
        auto* bad = GameObject::Create("bad")->AddComponent<Thrower>();
        bad->hook = hook;
        auto* good = GameObject::Create("good")->AddComponent<Thrower>();
        Step(3);
        Engine::Instance().SetApplicationPause(true);
        const bool everyFrame = std::string(hook) == "Update" || std::string(hook) == "LateUpdate";
        // Update and LateUpdate fail in each of the three frames. Start fails once and is not
        // tried again, and the pause is sent once.
        EXPECT_EQ(FaultGuard::FaultCount(), everyFrame ? 3u : 1u);
        EXPECT_TRUE(engine::Log::Contains(std::string("Exception std::runtime_error: boom in ") + hook + " in " + hook +
                                          " of \"bad\""));
        EXPECT_EQ(good->updates, 3);  // the other behaviours ran every frame
        EXPECT_EQ(bad->updates, 3);   // and so did the faulty one, frame after frame
        GameObject::Destroy(bad->gameObject());
        GameObject::Destroy(good->gameObject());
        // The objects leave at the end of this frame; without it they would still be there in the
        // next round.
        Step();
    }
}

TEST_F(Faults, ARoutineThatThrowsEndsAloneAndSaysWhy)
{
    auto* host = GameObject::Create("host")->AddComponent<Thrower>();
    host->StartRoutine(host->Failing());
    Step(3);
    EXPECT_EQ(FaultGuard::FaultCount(), 1u);
    EXPECT_TRUE(
        engine::Log::Contains("Exception std::out_of_range: routine went past the list in a routine of \"host\""));
    // The failed routine is removed instead of being resumed again, while its host keeps updating.
    EXPECT_EQ(Engine::Instance().RunningRoutineCount(), 0u);
    EXPECT_EQ(host->updates, 3);
}

TEST_F(Faults, CallbacksOfTweensPostsAndPointersAreGuardedToo)
{
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameObject* area = GameObject::Create("area", &canvas->transform());
    // Large enough to lie under the pointer position used below.
    area->AddComponent<engine::RectTransform>()->sizeDelta = {750, 1334};
    area->AddComponent<engine::Image>();
    int ups = 0;
    auto* handler = area->AddComponent<engine::PointerHandler>();
    // The return type has to be written out: a body that only throws would deduce void, which does
    // not fit a handler returning bool.
    handler->onPointerDown = [](const engine::PointerEventData&) -> bool { throw std::runtime_error("pressed"); };
    handler->onPointerUp = [&](const engine::PointerEventData&) { return ++ups > 0; };
    engine::Input::QueueEvent({engine::InputEvent::Type::PointerDown, {270, 480}, engine::Key::Count});
    Step();
    engine::Input::QueueEvent({engine::InputEvent::Type::PointerUp, {270, 480}, engine::Key::Count});
    Step();
    EXPECT_EQ(ups, 1);  // the press failed, the routing did not
    EXPECT_TRUE(engine::Log::Contains("Exception std::runtime_error: pressed in OnPointerDown of \"area\""));

    GameObject* target = GameObject::Create("tweened");
    // At a sixtieth of a second per frame, 0.05 seconds are about three frames, so the six steps
    // below see the tween complete.
    engine::Tween::Move(&target->transform(), glm::vec3(1.0f), 0.05f).OnComplete([] { throw Custom{}; });
    Engine::Instance().Post([] { throw std::logic_error("posted"); });
    Step(6);
    // One fault each from the press, the tween and the posted callback.
    EXPECT_EQ(FaultGuard::FaultCount(), 3u);
    EXPECT_TRUE(engine::Log::Contains(
        "Exception (anonymous namespace)::Custom (not a std::exception) in a tween's OnComplete of \"tweened\""));
    EXPECT_TRUE(engine::Log::Contains("Exception std::logic_error: posted in a posted callback of the engine"));
}

TEST(FaultGuardPolicy, AbortModeStopsTheProgram)
{
    // The block runs in a child process, so the Abort policy does not reach the tests that follow.
    // The empty pattern accepts whatever the dying process prints.
    EXPECT_DEATH(
        {
            FaultGuard::SetPolicy(FaultGuard::Policy::Abort);
            FaultGuard::Run("Update", nullptr, [] { throw std::runtime_error("strict"); });
        },
        "");
}
