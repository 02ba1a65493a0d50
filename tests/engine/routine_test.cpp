/*
 * Runs coroutine routines on a headless engine and checks on which frame each wait ends. A test
 * starts a routine on a host behaviour, steps the engine a number of frames and compares the marks
 * the routine left. A mark is either a number chosen by the test or the frame count at that
 * moment. The expected counts rest on steps of a sixtieth of a second, and the fixture sets up a
 * new host for each test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/headless_engine.h"

using engine::Engine;
using engine::Routine;

namespace {
class Host : public engine::Behaviour {
public:
    std::vector<int> marks;
    Routine Seconds(float s, int mark)
    {
        co_await engine::WaitSeconds{s};
        marks.push_back(mark);
    }
    Routine Realtime(float s)
    {
        co_await engine::WaitRealtime{s};
        marks.push_back(static_cast<int>(engine::Time::frameCount()));
    }
    Routine Frames()
    {
        marks.push_back(static_cast<int>(engine::Time::frameCount()));
        co_await engine::NextFrame{};
        marks.push_back(static_cast<int>(engine::Time::frameCount()));
        co_await engine::EndOfFrame{};
        marks.push_back(static_cast<int>(engine::Time::frameCount()));
    }
    // Started from Update on the given frame: before this frame's routines resume.
    int startFramesInUpdateAt = -1;
    void Update() override
    {
        // The equality holds on a single frame, so the routine starts once; the default of -1
        // matches none.
        if (static_cast<int>(engine::Time::frameCount()) == startFramesInUpdateAt) StartRoutine(Frames());
    }
    Routine Until(const bool* flag)
    {
        // The lambda keeps the pointer and reads the flag at each poll, so the flag must outlive
        // the wait.
        co_await engine::WaitUntil{[flag] { return *flag; }};
        marks.push_back(1);
    }
};

class Routines : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        _object = engine::GameObject::Create("host");
        _host = _object->AddComponent<Host>();
    }
    // After a test destroys the object, neither this pointer nor _host may be used.
    engine::GameObject* _object = nullptr;
    Host* _host = nullptr;
};
}  // namespace

TEST_F(Routines, WaitSecondsResumesOnTheFirstFrameAtOrPastTheTime)
{
    const struct {
        float seconds;
        // Seconds times 60: 0.15 s gives 9 frames. A wait of 0 still takes one frame and does not
        // end inside StartRoutine.
        int frames;
    } cases[] = {{0.15f, 9}, {0.25f, 15}, {0.5f, 30}, {3.0f, 180}, {0.0f, 1}};
    for (const auto& c : cases) {
        _host->marks.clear();
        _host->StartRoutine(_host->Seconds(c.seconds, 1));
        // One frame short of the due one, where nothing may have resumed yet; the single step
        // after it must bring the mark.
        Step(c.frames - 1);
        EXPECT_TRUE(_host->marks.empty()) << c.seconds;
        Step(1);
        EXPECT_EQ(_host->marks.size(), 1u) << c.seconds;
    }
}

TEST_F(Routines, FramesAndEndOfFrame)
{
    Step(1);
    _host->StartRoutine(_host->Frames());  // runs at once up to its first wait
    EXPECT_EQ(_host->marks, std::vector<int>{1});
    Step(1);
    EXPECT_EQ(_host->marks, (std::vector<int>{1, 2, 2}));  // next frame, then the end of that same frame
}

TEST_F(Routines, NextFrameNeverResumesInTheFrameItWasAwaitedIn)
{
    _host->startFramesInUpdateAt = 3;
    Step(3);
    EXPECT_EQ(_host->marks, std::vector<int>{3});  // this frame's routines ran after it began waiting, and left it
    Step(1);
    EXPECT_EQ(_host->marks, (std::vector<int>{3, 4, 4}));
}

TEST_F(Routines, RealtimeIgnoresTheTimeScale)
{
    // With game time stopped, the 0.1 s wait, normally over after 6 frames, must not leave its 7,
    // while 0.5 s of real time ends on frame 30.
    engine::Time::SetTimeScale(0.0f);
    _host->StartRoutine(_host->Realtime(0.5f));
    _host->StartRoutine(_host->Seconds(0.1f, 7));
    Step(30);
    EXPECT_EQ(_host->marks, std::vector<int>{30});
    // The scale is static and not part of the fixture, so it is put back by hand.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(Routines, WaitUntilPollsEveryFrame)
{
    bool flag = false;
    _host->StartRoutine(_host->Until(&flag));
    Step(5);
    EXPECT_TRUE(_host->marks.empty());
    flag = true;
    Step(1);
    EXPECT_EQ(_host->marks.size(), 1u);
}

TEST_F(Routines, StopAndOwnerDestructionEndRoutines)
{
    const engine::RoutineId id = _host->StartRoutine(_host->Seconds(0.1f, 1));
    _host->StartRoutine(_host->Seconds(0.1f, 2));
    _host->StopRoutine(id);
    Step(10);
    EXPECT_EQ(_host->marks, std::vector<int>{2});
    _host->StartRoutine(_host->Seconds(0.1f, 3));
    // Only the third routine is left: the first was stopped and the second has finished.
    EXPECT_EQ(Engine::Instance().RunningRoutineCount(), 1u);
    engine::GameObject::Destroy(_object);
    // One frame is far less than the 6 the wait needs, so it is the destruction that ends the
    // routine.
    Step(1);
    EXPECT_EQ(Engine::Instance().RunningRoutineCount(), 0u);
}

TEST_F(Routines, RoutinesDueTogetherResumeInTheOrderTheyBeganWaiting)
{
    _host->StartRoutine(_host->Seconds(0.2f, 1));
    Step(3);
    // The first is due on frame 12, and this one on 3 + 9 = 12 as well, so only the order of
    // starting can decide between them.
    _host->StartRoutine(_host->Seconds(0.15f, 2));  // due in the same frame as the first
    _host->StartRoutine(_host->Seconds(0.15f, 3));
    Step(12);
    EXPECT_EQ(_host->marks, (std::vector<int>{1, 2, 3}));
}
