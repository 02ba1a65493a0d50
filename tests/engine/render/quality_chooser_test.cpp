// How the window renderer picks its quality step from measured draw times: down at once to a step that
// fits, back up with room to spare, and no flicker between two steps. Built when the test program links
// the window backend (BRICKMERE_HAVE_SDL).
#ifdef BRICKMERE_HAVE_SDL
#include "engine/platform/sdl/quality_chooser.h"

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::QualityChooser;

constexpr QualityChooser::Step STEPS[] = {{true, 1.0f},  {false, 1.0f}, {false, 0.9f}, {false, 0.8f},
                                          {false, 0.7f}, {false, 0.6f}, {false, 0.5f}};
constexpr size_t LAST = std::size(STEPS) - 1;
constexpr float BUDGET = QualityChooser::BudgetFor(QualityChooser::DEFAULT_RATE);

// Draw time of one frame at a step, as a machine would give it.
using Machine = std::function<float(size_t step)>;

// A fill-rate bound machine: a fixed part and a part that grows with the 3D image's area.
Machine FillBound(float fixedMs, float fullImageMs)
{
    return [=](size_t step) { return fixedMs + fullImageMs * STEPS[step].sceneScale * STEPS[step].sceneScale; };
}

struct Trace {
    std::vector<size_t> changes;  // the step after each change
    std::vector<size_t> framesAt = std::vector<size_t>(std::size(STEPS), 0);
};

Trace Feed(QualityChooser& chooser, const Machine& machine, int frames)
{
    Trace run;
    for (int i = 0; i < frames; ++i) {
        ++run.framesAt[chooser.step()];
        if (chooser.AddFrame(machine(chooser.step()))) run.changes.push_back(chooser.step());
    }
    return run;
}

// The frames of one decision window from a fresh chooser: warm-up plus one full window.
constexpr int FIRST_DECISION = QualityChooser::WARM_UP_FRAMES + static_cast<int>(QualityChooser::MEASURED_FRAMES);

TEST(QualityChooser, SlowMachineJumpsStraightToTheBestStepThatFitsAndStaysThere)
{
    // Full size costs 24 ms; 0.6 fits (12.5 ms), 0.7 does not (14.8).
    const Machine machine = FillBound(6.0f, 18.0f);
    QualityChooser chooser(STEPS, 1, 1);
    const Trace first = Feed(chooser, machine, FIRST_DECISION);
    ASSERT_EQ(first.changes.size(), 1u) << "one decision, one jump";
    EXPECT_EQ(first.changes[0], 5u);

    const Trace rest = Feed(chooser, machine, 3000);
    EXPECT_TRUE(rest.changes.empty()) << "no back and forth once settled";
    EXPECT_EQ(chooser.step(), 5u);
}

TEST(QualityChooser, TheBudgetFollowsTheRateFramesAimAt)
{
    // 10 ms at full size fits a 60 Hz frame but not a 120 Hz one, where 0.7 is the best step that fits
    // (6.4 ms against a budget of 6.5) and 0.8 is not (7.5 ms).
    const Machine machine = FillBound(3.0f, 7.0f);
    QualityChooser at60(STEPS, 1, 1);
    Feed(at60, machine, 600);
    EXPECT_EQ(at60.step(), 1u);

    QualityChooser at120(STEPS, 1, 1);
    at120.SetFrameRate(120);
    EXPECT_FLOAT_EQ(at120.budgetMs(), BUDGET / 2.0f);
    Feed(at120, machine, 600);
    EXPECT_EQ(at120.step(), 4u);

    // A display slowing back to 60 Hz lets it climb back to full size.
    at120.SetFrameRate(60);
    Feed(at120, machine, 3000);
    EXPECT_EQ(at120.step(), 1u);
}

TEST(QualityChooser, ClimbsBackOneStepAtATimeWhenTheLoadDrops)
{
    float load = 3.0f;
    const Machine machine = [&](size_t step) { return load * FillBound(1.0f, 9.0f)(step); };
    QualityChooser chooser(STEPS, 1, 1);
    Feed(chooser, machine, 600);
    ASSERT_EQ(chooser.step(), LAST) << "30 ms at full size: down to half";

    load = 1.0f;  // 10 ms at full size: every step fits
    const Trace run = Feed(chooser, machine, 3000);
    EXPECT_EQ(chooser.step(), 1u) << "back to full size";
    ASSERT_FALSE(run.changes.empty());
    for (size_t i = 0; i < run.changes.size(); ++i) EXPECT_EQ(run.changes[i], LAST - 1 - i) << "one step per change";
}

TEST(QualityChooser, FailedClimbsBackOffSoThePictureDoesNotFlicker)
{
    // The model predicts that 0.9 fits (from 8 ms at 0.8), but the machine falls off a cliff there.
    const Machine machine = [](size_t step) { return step <= 2 ? 20.0f : 8.0f; };
    QualityChooser chooser(STEPS, 3, 1);
    const int frames = 200 * static_cast<int>(QualityChooser::MEASURED_FRAMES);  // 200 windows
    const Trace run = Feed(chooser, machine, frames);
    // Without the back-off every other window would climb and fall: about 200 changes.
    EXPECT_LE(run.changes.size(), 16u);
    EXPECT_LT(run.framesAt[2] + run.framesAt[1], static_cast<size_t>(frames) / 10);
    EXPECT_GT(run.framesAt[3], static_cast<size_t>(frames) * 9 / 10) << "it keeps to the step that holds";
}

TEST(QualityChooser, DecidesOnTheWindowsMedianAfterTheWarmUp)
{
    struct Case {
        const char* what;
        std::function<float(int frame)> drawMs;
        bool stepsDown;
    };
    const Case cases[] = {
        {"at the budget stays", [](int) { return BUDGET; }, false},
        {"just over the budget steps down", [](int) { return BUDGET + 0.01f; }, true},
        {"a slow warm-up is not held against it",
         [](int f) { return f < QualityChooser::WARM_UP_FRAMES ? 200.0f : 9.0f; }, false},
        // Fewer than half the frames of the window spike (a shadow map redrawn, a first upload).
        {"spikes are not held against it", [](int f) { return f % 3 == 0 ? 40.0f : 9.0f; }, false},
        {"a steady slow frame is", [](int f) { return f % 3 == 0 ? 9.0f : 40.0f; }, true},
    };
    for (const Case& c : cases) {
        QualityChooser chooser(STEPS, 1, 1);
        bool changed = false;
        for (int f = 0; f < FIRST_DECISION; ++f) changed = chooser.AddFrame(c.drawMs(f)) || changed;
        EXPECT_EQ(changed, c.stepsDown) << c.what;
        EXPECT_EQ(chooser.step() > 1, c.stepsDown) << c.what;
    }
}

TEST(QualityChooser, ClimbsOnlyWithRoomToSpareAndNeverAboveItsTop)
{
    // From step 2 (0.9) the step above costs Cost(1) / Cost(2) times as much.
    const QualityChooser probe(STEPS, 2, 1);
    const float edge = BUDGET * QualityChooser::CLIMB_MARGIN * probe.Cost(2) / probe.Cost(1);
    for (const auto& [ms, expected] : {std::pair{edge * 0.999f, size_t{1}}, std::pair{edge * 1.01f, size_t{2}}}) {
        const float drawMs = ms;  // clang 14 cannot capture a structured binding
        QualityChooser chooser(STEPS, 2, 1);
        Feed(
            chooser, [drawMs](size_t) { return drawMs; }, FIRST_DECISION);
        EXPECT_EQ(chooser.step(), expected) << drawMs << " ms against a climbing edge of " << edge;
    }
    // A software rasteriser's top (1) is never passed however fast it draws; a GPU's (0) is reached.
    for (const size_t top : {size_t{1}, size_t{0}}) {
        QualityChooser chooser(STEPS, 3, top);
        Feed(
            chooser, [](size_t) { return 0.5f; }, 3000);
        EXPECT_EQ(chooser.step(), top);
    }
}

TEST(QualityChooser, APinnedOrCheapestStepDoesNotMove)
{
    QualityChooser pinned(STEPS, 1, 1);
    pinned.Pin(99);  // out of range: the cheapest
    EXPECT_EQ(pinned.step(), LAST);
    pinned.Pin(0);  // above the top: pinning is the caller's word
    EXPECT_TRUE(Feed(
                    pinned, [](size_t) { return 100.0f; }, 1000)
                    .changes.empty());
    EXPECT_EQ(pinned.step(), 0u);

    QualityChooser cheapest(STEPS, LAST, 1);
    EXPECT_TRUE(Feed(
                    cheapest, [](size_t) { return 100.0f; }, 1000)
                    .changes.empty());
    EXPECT_EQ(cheapest.step(), LAST);
}

}  // namespace
#endif
