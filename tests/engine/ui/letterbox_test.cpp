// Where the game area sits in the window, and pointer positions in its pixels.
#include "engine/ui/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;

TEST(Letterbox, KeepsTheReferenceAspectCentredWithBars)
{
    struct Case {
        glm::ivec2 drawable, origin, size;
    };
    const Case cases[] = {
        {{750, 1334}, {0, 0}, {750, 1334}},   {{540, 960}, {0, 0}, {540, 960}},       // 9:16 is close enough to fill
        {{1080, 1920}, {0, 0}, {1080, 1920}}, {{1000, 1334}, {125, 0}, {750, 1334}},  // wider: bars left and right
        {{1280, 960}, {370, 0}, {540, 960}},  {{750, 2000}, {0, 333}, {750, 1334}},   // taller: bars above and below
        {{540, 1200}, {0, 120}, {540, 960}},  {{0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Letterbox::Area area = Letterbox::Fit(c.drawable);
        EXPECT_EQ(area.origin, c.origin) << c.drawable.x << "x" << c.drawable.y;
        EXPECT_EQ(area.size, c.size) << c.drawable.x << "x" << c.drawable.y;
    }
}

TEST(Letterbox, PointerPositionsAreGameAreaPixelsFromTheBottomLeft)
{
    struct Case {
        glm::vec2 window;
        glm::ivec2 windowSize, drawable;
        glm::vec2 game;
    };
    const Case cases[] = {
        {{0, 0}, {540, 960}, {540, 960}, {0, 960}},  // top left of the window
        {{540, 960}, {540, 960}, {540, 960}, {540, 0}},
        {{270, 480}, {540, 960}, {1080, 1920}, {540, 960}},   // twice the pixels of a high-DPI screen
        {{125, 1334}, {1000, 1334}, {1000, 1334}, {0, 0}},    // the game area's corner beside a bar
        {{100, 1334}, {1000, 1334}, {1000, 1334}, {-25, 0}},  // on the bar: outside the area
    };
    for (const Case& c : cases) {
        const Letterbox::Area area = Letterbox::Fit(c.drawable);
        const glm::vec2 game = Letterbox::WindowToGame(c.window, c.windowSize, c.drawable, area);
        EXPECT_FLOAT_EQ(game.x, c.game.x);
        EXPECT_FLOAT_EQ(game.y, c.game.y);
    }
    const Letterbox::Area area = Letterbox::Fit({1000, 1334});
    EXPECT_TRUE(area.Contains({0, 0}));
    EXPECT_TRUE(area.Contains({750, 1334}));
    EXPECT_FALSE(area.Contains({-25, 0}));
    EXPECT_FALSE(area.Contains({10, 1335}));
}

}  // namespace
