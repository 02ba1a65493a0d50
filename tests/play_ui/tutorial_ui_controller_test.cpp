#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/tutorial_board_view.h"
#include "play_ui/tutorial_ui_controller.h"
#include "ui/open_panel_list.h"

namespace {
constexpr float PAGE = TutorialUIController::PAGE_WIDTH;

// Opened by the tests, not by the first game's delayed start.
class Tutorial : public PlayUiTest {
protected:
    void SetUp() override
    {
        PlayUiTest::SetUp();
        StartPlayScene();
        Step();
        Screen().SetOnUI();
        StepSeconds(0.3);
    }
    static TutorialUIController& Screen() { return *TutorialUIController::Instance; }
    static float StripX() { return Screen()._tutorialImageAnchor->anchoredPosition.x; }
    static std::string Caption() { return Screen()._nextButtonText->text; }
    void GoTo(int32_t page)
    {
        while (Screen()._currIndex != page) Screen().OnClickNextButton();
        StepSeconds(0.4);
    }
    // A drag across the page window in steps of stepUnits UI units (negative: towards the left), then release;
    // eachStep runs after every frame of it.
    void Drag(
        float units, float stepUnits, const std::function<void()>& eachStep = [] {})
    {
        const float pixelsPerUnit = 1.0f / Screen()._screenWidthRatio;
        const engine::Rect strip = Screen()._tutorialImageAnchor->ScreenRect();
        glm::vec2 at(strip.x + 0.5f * strip.width - 0.5f * units * pixelsPerUnit, strip.y + 0.5f * strip.height);
        Press(at);
        eachStep();
        const int steps = static_cast<int>(std::lround(std::abs(units / stepUnits)));
        for (int i = 0; i < steps; ++i) {
            at.x += std::copysign(stepUnits, units) * pixelsPerUnit;
            MoveTo(at);
            eachStep();
        }
        Release(at);
        eachStep();
    }
    // Every page with a board that shows in the window, even in part, shows it live, never its flat picture.
    static void ExpectNoFlatBoardInView(const std::string& when)
    {
        for (size_t page = 0; page < Screen()._boardViews.size(); ++page) {
            const TutorialBoardView* view = Screen()._boardViews[page];
            if (view && Screen().IsPageInView(static_cast<int32_t>(page))) {
                EXPECT_TRUE(view->IsLive()) << "page " << page << " shows flat " << when;
            }
        }
    }
};
}  // namespace

TEST_F(Tutorial, NextPagesThroughAndWrapsFromTheLastPage)
{
    EXPECT_EQ(Screen()._currIndex, 0);
    for (int32_t page = 1; page <= 5; ++page) {
        Screen().OnClickNextButton();
        for (int frame = 0; frame < 21; ++frame) {  // the wrap back sweeps past every page
            ExpectNoFlatBoardInView("turning to " + std::to_string(page % 5) + ", frame " + std::to_string(frame));
            Step();
        }
        const int32_t shown = page % 5;
        EXPECT_EQ(Screen()._currIndex, shown);
        EXPECT_FLOAT_EQ(StripX(), static_cast<float>(shown) * -PAGE);
        EXPECT_EQ(Caption(), shown == 4 ? "View Again" : "Next");
        for (int32_t dot = 0; dot < 5; ++dot) {
            EXPECT_FLOAT_EQ(Screen()._dotImage[static_cast<size_t>(dot)]->color.a,
                            dot == shown ? 1.0f : TutorialUIController::DOT_DIM_ALPHA);
        }
    }
}

// A slow drag lands on the nearest page; a flick (a last step of more than 20 units) goes one page on from the
// page nearest at release, never past either end.
struct DragCase {
    int32_t from;
    float units;
    float step;
    int32_t to;
};

class TutorialDrag : public Tutorial, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TutorialDrag, SnapsOrFlicksOnePage)
{
    const DragCase& c = GetParam();
    GoTo(c.from);
    int frame = 0;
    Drag(c.units, c.step, [&frame] { ExpectNoFlatBoardInView("while dragged, frame " + std::to_string(frame++)); });
    EXPECT_EQ(Screen()._currIndex, c.to);
    for (frame = 0; frame < 21; ++frame) {  // the strip's settling, and past it
        Step();
        ExpectNoFlatBoardInView("while settling, frame " + std::to_string(frame));
    }
    EXPECT_FLOAT_EQ(StripX(), static_cast<float>(c.to) * -PAGE);
    EXPECT_EQ(Caption(), c.to == 4 ? "View Again" : "Next");
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialDrag,
                         ::testing::Values(DragCase{0, -320.0f, 10.0f, 1},    // slow, past halfway
                                           DragCase{0, -240.0f, 10.0f, 0},    // slow, short of halfway
                                           DragCase{2, 330.0f, 10.0f, 1},     // slow, back
                                           DragCase{1, -120.0f, 40.0f, 2},    // flick forward
                                           DragCase{1, 120.0f, 40.0f, 0},     // flick back
                                           DragCase{0, -440.0f, 40.0f, 2},    // long flick: one on from the nearest
                                           DragCase{0, 120.0f, 40.0f, 0},     // flick back on the first page
                                           DragCase{4, -120.0f, 40.0f, 4}));  // flick forward on the last page

TEST_F(Tutorial, ReopeningStartsAtTheFirstPage)
{
    GoTo(3);
    Key(engine::Key::Escape);
    StepSeconds(0.3);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    Screen().SetOnUI();
    EXPECT_EQ(Screen()._currIndex, 0);
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    EXPECT_EQ(Caption(), "Next");
}
