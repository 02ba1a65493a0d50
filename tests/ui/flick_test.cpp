#include <gtest/gtest.h>

#include "ui/flick.h"

// The three strips share this rule; their own tests drive whole drags through it.
TEST(Flick, OnlyAStepBeyondTheThresholdCountsAndItsSignGivesTheWay)
{
    struct Case {
        float lastStep;
        int32_t direction;
    };
    const Case cases[] = {
        {0.0f, 0},   {Flick::MIN_STEP, 0}, {-Flick::MIN_STEP, 0},  // at the threshold: settle on the nearest
        {20.5f, 1},  {-20.5f, -1},                                 // just past it
        {300.0f, 1}, {-300.0f, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Flick::Direction(c.lastStep), c.direction) << "step " << c.lastStep;
}
