// The stored window placement: its text both ways, what is refused, and fitting it back onto the displays.
#include "app/window_state.h"

#include <gtest/gtest.h>

namespace {

using engine::DisplayArea;
using engine::WindowPlacement;

// Sends two placements through Format and back through Parse. The second sits on the size limits,
// width 64 and height 16384, with negative coordinates and full screen on, so signs, limits and
// the flag must survive the text.
TEST(WindowState, ReadsBackWhatItStores)
{
    for (const WindowPlacement& p :
         {WindowPlacement{{100, 50}, {540, 960}, false}, WindowPlacement{{-1920, -20}, {64, 16384}, true}}) {
        std::string why;
        EXPECT_EQ(WindowState::Parse(WindowState::Format(p), why), p) << WindowState::Format(p) << ": " << why;
    }
}

// Sizes are tried one step outside 64..16384, at 63 and 16385, and y one step past 1048576, so a
// limit that shifts by one shows up here.
TEST(WindowState, RefusesWhatIsNotAPlacementSayingWhy)
{
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"", "not a JSON object"},
        {"{\"x\": 1,", "not a JSON object"},
        {"[1, 2, 3, 4]", "not a JSON object"},
        {"\xFF\xFE", "not a JSON object"},
        {R"({"y": 0, "width": 540, "height": 960, "fullScreen": false})", "\"x\" is missing"},
        {R"({"x": 0.5, "y": 0, "width": 540, "height": 960, "fullScreen": false})", "\"x\" is missing or not a whole"},
        {R"({"x": "0", "y": 0, "width": 540, "height": 960, "fullScreen": false})", "\"x\" is missing or not a whole"},
        {R"({"x": 0, "y": 1048577, "width": 540, "height": 960, "fullScreen": false})", "\"y\" is 1048577, outside"},
        {R"({"x": 0, "y": 0, "width": 63, "height": 960, "fullScreen": false})", "\"width\" is 63, outside 64..16384"},
        {R"({"x": 0, "y": 0, "width": 540, "height": 16385, "fullScreen": false})", "\"height\" is 16385"},
        {R"({"x": 0, "y": 0, "width": 540, "height": 99999999999999999999, "fullScreen": false})", "\"height\""},
        {R"({"x": 0, "y": 0, "width": 540, "height": 960, "fullScreen": 1})", "\"fullScreen\" is missing or not"},
        {R"({"x": 0, "y": 0, "width": 540, "height": 960})", "\"fullScreen\" is missing"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(WindowState::Parse(c.text, why)) << c.text;
        // Only a fragment of the reason is looked for, so the rest of its wording can change
        // without breaking the test.
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " gave: " << why;
    }
    std::string why;
    // The limits themselves are accepted: positions and sizes sit exactly on an end of their
    // range. An unknown member is skipped, not refused.
    EXPECT_TRUE(WindowState::Parse(R"({"x": -1048576, "y": 1048576, "width": 64, "height": 16384,
                                       "fullScreen": true, "later": "ignored"})",
                                   why))
        << why;
}

TEST(WindowState, FitsAPlacementBackOntoTheDisplays)
{
    // Side by side: a 1920 x 1050 usable area on the left, a 1280 x 1024 one to its right, a little lower.
    const std::vector<DisplayArea> two = {{{0, 30}, {1920, 1050}}, {{1920, 0}, {1280, 1024}}};
    struct Case {
        const char* what;
        WindowPlacement stored, fitted;
    };
    // On the second display x may run from 1920 to 1920 + 1280 - 540 = 2660, and y from 0 to 1024
    // - 960 = 64. A window at x = 1700 has 220 units on the first and 320 on the second, so it
    // goes to the second and x rises to 1920. On the first, the lowest y for a height of 960 is 30
    // + 1050 - 960 = 120.
    const Case cases[] = {
        {"wholly on the first", {{100, 30}, {540, 960}, false}, {{100, 30}, {540, 960}, false}},
        {"in the far corner of the second", {{2660, 64}, {540, 960}, true}, {{2660, 64}, {540, 960}, true}},
        {"above the first's usable area", {{100, 29}, {540, 960}, false}, {{100, 30}, {540, 960}, false}},
        {"one unit past the second's right edge", {{2661, 0}, {540, 960}, false}, {{2660, 0}, {540, 960}, false}},
        {"mostly on the second", {{1700, 10}, {540, 960}, false}, {{1920, 10}, {540, 960}, false}},
        {"on a display since unplugged, right", {{3500, 200}, {540, 960}, false}, {{2660, 64}, {540, 960}, false}},
        {"far off to the left", {{-5000, 500}, {540, 960}, false}, {{0, 120}, {540, 960}, false}},
        {"taller than any display", {{10, 40}, {600, 2000}, false}, {{10, 30}, {600, 1050}, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowState::Fit(c.stored, two), c.fitted) << c.what;
    }
    // This position lies far outside both displays above, so clamping to some default area would
    // show as a change.
    const WindowPlacement anywhere{{-5000, 9000}, {540, 960}, false};
    EXPECT_EQ(WindowState::Fit(anywhere, {}), anywhere) << "no display known: left as stored";
}

}  // namespace
