// Holding window frames to a target rate: due times on a steady beat, late frames, the cap lifted.
#include "engine/core/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using engine::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

const Clock::time_point T0 = Clock::time_point{} + std::chrono::hours(1);

FramePacer At60()
{
    FramePacer pacer;
    pacer.SetTargetFrameRate(60);
    return pacer;
}

TEST(FramePacer, ShowsEachFrameOnePeriodAfterTheLastWasDue)
{
    FramePacer pacer = At60();
    EXPECT_EQ(pacer.ShowAt(T0), T0);  // the first frame starts the beat
    // However early or late within the period the frame is ready, it is shown on the beat.
    EXPECT_EQ(pacer.ShowAt(T0 + milliseconds(2)), T0 + nanoseconds(16'666'666));
    EXPECT_EQ(pacer.ShowAt(T0 + milliseconds(33)), T0 + nanoseconds(33'333'333));
    EXPECT_EQ(pacer.ShowAt(T0 + milliseconds(40)), T0 + nanoseconds(50'000'000));
}

TEST(FramePacer, DoesNotDriftOverManyFrames)
{
    FramePacer pacer = At60();
    Clock::time_point shown = pacer.ShowAt(T0);
    // Each frame is ready a little after the last was shown, as after a sleep that overshoots.
    for (int i = 0; i < 6000; ++i) shown = pacer.ShowAt(shown + microseconds(300));
    EXPECT_EQ(shown, T0 + std::chrono::seconds(100));
}

TEST(FramePacer, ALateFrameKeepsTheBeatAndAStallStartsANewOne)
{
    struct Case {
        const char* name;
        milliseconds ready;         // when the second frame is ready
        Clock::time_point nextDue;  // when the third frame, ready at once, is shown
    };
    const Case cases[] = {
        // Late by less than a period: shown at once, and the next catches up to the old beat.
        {"late by 10 ms", milliseconds(26), T0 + nanoseconds(33'333'333)},
        // Late by a period or more: no hurried frames after it, the beat restarts.
        {"late by 17 ms", milliseconds(34), T0 + milliseconds(34) + nanoseconds(16'666'666)},
        {"a stall of 2 s", milliseconds(2000), T0 + milliseconds(2000) + nanoseconds(16'666'666)},
    };
    for (const Case& c : cases) {
        FramePacer pacer = At60();
        pacer.ShowAt(T0);
        EXPECT_EQ(pacer.ShowAt(T0 + c.ready), T0 + c.ready) << c.name;
        EXPECT_EQ(pacer.ShowAt(T0 + c.ready), c.nextDue) << c.name;
    }
}

TEST(FramePacer, ZeroOrLessLiftsTheCap)
{
    for (const int rate : {0, -1, -60}) {
        FramePacer pacer = At60();
        pacer.ShowAt(T0);
        pacer.SetTargetFrameRate(rate);
        EXPECT_EQ(pacer.targetFrameRate(), 0) << rate;
        EXPECT_EQ(pacer.ShowAt(T0 + milliseconds(1)), T0 + milliseconds(1)) << rate;
        EXPECT_EQ(pacer.ShowAt(T0 + milliseconds(2)), T0 + milliseconds(2)) << rate;
    }
}

TEST(FramePacer, ANewRateStartsItsOwnBeat)
{
    FramePacer pacer = At60();
    pacer.ShowAt(T0);
    pacer.ShowAt(T0 + milliseconds(5));
    pacer.SetTargetFrameRate(30);
    EXPECT_EQ(pacer.ShowAt(T0 + milliseconds(20)), T0 + milliseconds(20));
    EXPECT_EQ(pacer.ShowAt(T0 + milliseconds(21)), T0 + milliseconds(20) + nanoseconds(33'333'333));
    // Asking for the same rate again changes nothing.
    pacer.SetTargetFrameRate(30);
    EXPECT_EQ(pacer.ShowAt(T0 + milliseconds(60)), T0 + milliseconds(20) + nanoseconds(66'666'666));
}

}  // namespace

TEST(FramePacer, CapsAtTheDisplaysRefreshOrALowerTargetUnlessVsyncHoldsItOrCapsAreLifted)
{
    struct Case {
        int display;
        bool vsyncHolds;
        int target;
        bool capped;
        int cap;
    };
    const Case cases[] = {
        {0, false, -1, true, 60},   // Xvfb: no refresh reported, no target
        {75, false, -1, true, 75},  // the display's own rate
        {60, false, 60, true, 60},  // a target equal to the display changes nothing
        {60, false, 90, true, 60},  // a higher target cannot outrun the display
        {60, false, 30, true, 30},  // a lower target holds
        {60, true, 60, true, 0},    // vsync holds the display's rate by itself
        {144, true, 60, true, 60},  // but not a lower target
        {0, false, 30, false, 0},   // measurements lift every cap
        {60, false, -1, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramePacer::CapFor(c.display, c.vsyncHolds, c.target, c.capped), c.cap)
            << c.display << " Hz, vsync " << c.vsyncHolds << ", target " << c.target << ", capped " << c.capped;
    }
}

TEST(FramePacer, TheRateFramesAimAtIsTheDisplaysOrALowerTarget)
{
    struct Case {
        int display;
        int target;
        bool capped;
        int aim;
    };
    const Case cases[] = {
        {0, -1, true, 60},      // Xvfb: no refresh reported
        {120, -1, true, 120},   // a fast display aims at its own rate
        {120, 60, true, 60},    // a lower target holds
        {60, 90, true, 60},     // a higher one cannot outrun the display
        {144, -1, false, 120},  // uncapped: the fastest common display, whatever this one says
        {0, 30, false, 120},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramePacer::AimFor(c.display, c.target, c.capped), c.aim)
            << c.display << " Hz, target " << c.target << ", capped " << c.capped;
    }
}
