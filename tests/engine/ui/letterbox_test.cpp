// Where the game area sits in the window, where the interface's column sits in it, and pointer positions in
// game-area pixels, beside the column too.
#include "engine/ui/letterbox.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;

std::string Shape(glm::ivec2 size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

// One table for both rules: a wider window is the game area whole with the column in its middle; a taller one
// keeps bars above and below, and its column is all of its area.
TEST(Letterbox, WiderWindowsAreFilledAndTallerOnesBarred)
{
    struct Case {
        glm::ivec2 drawable;
        glm::ivec2 areaOrigin, areaSize;
        glm::ivec2 columnOrigin, columnSize;
    };
    const Case cases[] = {
        {{750, 1334}, {0, 0}, {750, 1334}, {0, 0}, {750, 1334}},      // the reference itself
        {{540, 960}, {0, 0}, {540, 960}, {0, 0}, {540, 960}},         // 9:16: 0.05 % off, counts as the reference
        {{753, 1334}, {0, 0}, {753, 1334}, {0, 0}, {753, 1334}},      // 0.40 % wider: inside the tolerance
        {{755, 1334}, {0, 0}, {755, 1334}, {2, 0}, {750, 1334}},      // 0.67 % wider: a column
        {{747, 1334}, {0, 0}, {747, 1334}, {0, 0}, {747, 1334}},      // 0.40 % narrower: inside the tolerance
        {{745, 1334}, {0, 4}, {745, 1325}, {0, 0}, {745, 1325}},      // 0.67 % narrower: bars
        {{540, 1170}, {0, 105}, {540, 960}, {0, 0}, {540, 960}},      // a phone's 9:19.5: bars above and below
        {{1024, 768}, {0, 0}, {1024, 768}, {296, 0}, {432, 768}},     // 4:3
        {{1280, 720}, {0, 0}, {1280, 720}, {437, 0}, {405, 720}},     // 16:9
        {{2560, 1080}, {0, 0}, {2560, 1080}, {976, 0}, {607, 1080}},  // 21:9
        {{1, 1}, {0, 0}, {1, 1}, {0, 0}, {1, 1}},                     // tiny: never below a pixel
        {{3, 1}, {0, 0}, {3, 1}, {1, 0}, {1, 1}},
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},  // minimised: nothing
    };
    for (const Case& c : cases) {
        const Letterbox::Area area = Letterbox::Fit(c.drawable);
        EXPECT_EQ(area.origin, c.areaOrigin) << Shape(c.drawable);
        EXPECT_EQ(area.size, c.areaSize) << Shape(c.drawable);
        const Letterbox::Area column = Letterbox::Column(area.size);
        EXPECT_EQ(column.origin, c.columnOrigin) << Shape(c.drawable);
        EXPECT_EQ(column.size, c.columnSize) << Shape(c.drawable);
    }
}

TEST(Letterbox, PointerPositionsAreGameAreaPixelsFromTheBottomLeft)
{
    struct Case {
        glm::vec2 window;
        glm::ivec2 windowSize, drawable;
        glm::vec2 game;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, {540, 960}, {540, 960}, {0, 960}, true},  // top left of the window
        {{540, 960}, {540, 960}, {540, 960}, {540, 0}, true},
        {{270, 480}, {540, 960}, {1080, 1920}, {540, 960}, true},   // twice the pixels of a high-DPI screen
        {{10, 700}, {1280, 720}, {1280, 720}, {10, 20}, true},      // 16:9, in the gap left of the column
        {{1270, 10}, {1280, 720}, {1280, 720}, {1270, 710}, true},  // and right of it
        {{640, 360}, {640, 360}, {1280, 720}, {1280, 0}, true},     // the high-DPI corner
        {{0, 105}, {540, 1170}, {540, 1170}, {0, 960}, true},       // a tall window: the area's top left
        {{0, 104}, {540, 1170}, {540, 1170}, {0, 961}, false},      // on the bar above it
        {{0, 1066}, {540, 1170}, {540, 1170}, {0, -1}, false},      // on the bar below it
    };
    for (const Case& c : cases) {
        const Letterbox::Area area = Letterbox::Fit(c.drawable);
        const glm::vec2 game = Letterbox::WindowToGame(c.window, c.windowSize, c.drawable, area);
        EXPECT_FLOAT_EQ(game.x, c.game.x) << Shape(c.windowSize);
        EXPECT_FLOAT_EQ(game.y, c.game.y) << Shape(c.windowSize);
        EXPECT_EQ(area.Contains(game), c.inside) << Shape(c.windowSize) << " at " << c.window.x << "," << c.window.y;
    }
}

}  // namespace
