// Where the static layer is shaded again under moving casters' shadows. Built when the test program links the
// window backend.
#ifdef BRICKMERE_HAVE_SDL
#include "engine/platform/sdl/shadow_footprint.h"

#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::ShadowFootprint;
using Rect = ShadowFootprint::Rect;
constexpr int PAD = ShadowFootprint::PAD;

// With no projection at all, world x and y are the target's: -1..1 over 128 x 128 pixels.
const glm::mat4 FLAT(1.0f);
const glm::ivec2 SIZE(128, 128);

TEST(ShadowFootprint, ASunStraightAboveCastsDownToTheFloor)
{
    // x -0.125..0.125 is pixels 56..72, y 0..0.25 is 64..80 and the floor at -0.5 is pixel 32.
    const auto rect =
        ShadowFootprint::ScreenRect({-0.125f, 0.0f, 0.0f}, {0.125f, 0.25f, 0.1f}, {0, -1, 0}, -0.5f, FLAT, SIZE);
    ASSERT_TRUE(rect);
    EXPECT_EQ(*rect, (Rect{56 - PAD, 32 - PAD, 16 + 2 * PAD, 48 + 2 * PAD}));
}

TEST(ShadowFootprint, ASlantedSunReachesAsFarAsTheShadowFalls)
{
    // Light falling one to the right for each one down: the top corner's shadow lands 0.75 to the right.
    const glm::vec3 sun = glm::normalize(glm::vec3(1, -1, 0));
    const auto rect = ShadowFootprint::ScreenRect({-0.125f, 0.0f, 0.0f}, {0.125f, 0.25f, 0.0f}, sun, -0.5f, FLAT, SIZE);
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->x, 56 - PAD);
    EXPECT_EQ(rect->x + rect->width, 120 + PAD);  // 0.125 + 0.75 is pixel 120
    EXPECT_NEAR(rect->y, 32 - PAD, 1);            // the slanted fall rounds either way
}

TEST(ShadowFootprint, ItIsClampedToTheTargetOrNoneOffIt)
{
    const glm::vec3 down(0, -1, 0);
    const auto edge = ShadowFootprint::ScreenRect({0.9f, 0.0f, 0.0f}, {1.5f, 0.2f, 0.0f}, down, 0.0f, FLAT, SIZE);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->x + edge->width, SIZE.x);
    EXPECT_FALSE(ShadowFootprint::ScreenRect({1.2f, 0.0f, 0.0f}, {1.5f, 0.2f, 0.0f}, down, 0.0f, FLAT, SIZE));
    // Far off screen it must not overflow into the target.
    EXPECT_FALSE(ShadowFootprint::ScreenRect({1e20f, 0.0f, 0.0f}, {2e20f, 0.2f, 0.0f}, down, 0.0f, FLAT, SIZE));
    EXPECT_FALSE(ShadowFootprint::ScreenRect({0, 0, 0}, {0.1f, 0.1f, 0.1f}, down, 0.0f, FLAT, {0, 0}));
}

TEST(ShadowFootprint, WhatCannotBeBoundedCoversTheWholeTarget)
{
    const Rect whole{0, 0, SIZE.x, SIZE.y};
    // A sun at or below the horizon throws shadows without end.
    EXPECT_EQ(ShadowFootprint::ScreenRect({0, 0, 0}, {0.1f, 0.1f, 0.1f}, {1, 0, 0}, -0.5f, FLAT, SIZE), whole);
    EXPECT_EQ(ShadowFootprint::ScreenRect({0, 0, 0}, {0.1f, 0.1f, 0.1f}, {0, 1, 0}, -0.5f, FLAT, SIZE), whole);
    // A box reaching behind the camera.
    const glm::mat4 perspective = glm::perspectiveLH(1.0f, 1.0f, 0.1f, 50.0f);
    EXPECT_EQ(ShadowFootprint::ScreenRect({-1, -1, -2}, {1, 1, 2}, {0, -1, 0}, -1.0f, perspective, SIZE), whole);
    // while one wholly in front of it is bounded.
    const auto inFront = ShadowFootprint::ScreenRect({-1, -1, 4}, {1, 1, 6}, {0, -1, 0}, -1.0f, perspective, SIZE);
    ASSERT_TRUE(inFront);
    EXPECT_LT(inFront->width, SIZE.x);
}

TEST(ShadowFootprint, MergeJoinsWhatOverlapsThenWhatGrowsLeast)
{
    struct Case {
        const char* what;
        std::vector<Rect> rects;
        size_t most;
        std::vector<Rect> merged;
    };
    const std::vector<Case> cases = {
        {"apart stay apart", {{0, 0, 10, 10}, {50, 50, 10, 10}}, 4, {{0, 0, 10, 10}, {50, 50, 10, 10}}},
        {"touching edges do not overlap", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 4, {{0, 0, 10, 10}, {10, 0, 10, 10}}},
        {"one pixel of overlap joins", {{0, 0, 10, 10}, {9, 9, 10, 10}}, 4, {{0, 0, 19, 19}}},
        // The first two join, and their union reaches the third, which neither reached alone.
        {"a union reaches on", {{0, 0, 10, 10}, {5, 8, 10, 10}, {12, 2, 4, 4}}, 4, {{0, 0, 16, 18}}},
        // Three apart, two allowed: the near pair joins, not the far one.
        {"the nearest pair joins",
         {{0, 0, 10, 10}, {12, 0, 10, 10}, {100, 100, 10, 10}},
         2,
         {{0, 0, 22, 10}, {100, 100, 10, 10}}},
        {"one allowed is the bounds", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 1, {{0, 0, 110, 110}}},
        {"none stays none", {}, 4, {}},
    };
    for (const Case& c : cases) {
        std::vector<Rect> rects = c.rects;
        ShadowFootprint::Merge(rects, c.most);
        EXPECT_EQ(rects, c.merged) << c.what;
    }
}

}  // namespace
#endif
