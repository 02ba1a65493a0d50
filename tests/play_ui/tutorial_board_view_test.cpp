// The tutorial's live boards: the swipe page's blocks move while it is shown and the tutorial open, nothing moves
// otherwise, and the merge page ends with one block of the next tier where two met.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/tutorial_board_view.h"
#include "play_ui/tutorial_ui_controller.h"

namespace {
class TutorialBoard : public PlayUiTest {
protected:
    void SetUp() override
    {
        PlayUiTest::SetUp();
        StartPlayScene();
        Step();
    }
    static TutorialUIController& Screen() { return *TutorialUIController::Instance; }
    static TutorialBoardView& View(int32_t page) { return *Screen()._boardViews[static_cast<size_t>(page)]; }
    // Nothing of the board or its finger is being animated.
    static bool Still(const TutorialBoardView& view)
    {
        if (engine::Tween::IsTweening(view._hand->gameObject())) return false;
        for (const auto* list : {&view._blocks, &view._nextTier}) {
            for (const engine::RectTransform* b : *list) {
                if (b && engine::Tween::IsTweening(b->gameObject())) return false;
            }
        }
        return true;
    }
    static std::vector<glm::vec2> Positions(const TutorialBoardView& view)
    {
        std::vector<glm::vec2> at;
        for (const engine::RectTransform* b : view._blocks) at.push_back(b->anchoredPosition);
        return at;
    }
    // The time from a page coming to rest to the end of its slide and pop.
    static double OneRun()
    {
        return TutorialBoardView::START_DELAY + 0.5 * TutorialBoardView::REST_DURATION +
               0.5 * TutorialBoardView::HAND_DURATION + TutorialBoardView::SLIDE_DURATION +
               2 * TutorialBoardView::POP_STEP + 0.1;
    }
};
}  // namespace

TEST_F(TutorialBoard, OnlyTheSwipeAndMergePagesAreLive)
{
    ASSERT_EQ(Screen()._boardViews.size(), 5u);
    EXPECT_NE(Screen()._boardViews[0], nullptr);
    EXPECT_NE(Screen()._boardViews[1], nullptr);
    for (size_t page = 2; page < 5; ++page) EXPECT_EQ(Screen()._boardViews[page], nullptr);
    EXPECT_EQ(View(0)._blocks.size(), View(0)._script.pieces.size() + 1);  // and the newcomer
}

TEST_F(TutorialBoard, TheSwipePageMovesItsBlocksOnlyWhileShown)
{
    // Closed: time passing moves nothing and runs no tween.
    const std::vector<glm::vec2> closed = Positions(View(0));
    StepSeconds(3.0);
    EXPECT_EQ(Positions(View(0)), closed);
    EXPECT_FALSE(View(0).IsPlaying());
    EXPECT_TRUE(Still(View(0)));

    Screen().SetOnUI();
    StepSeconds(TutorialBoardView::START_DELAY + 0.5 * TutorialBoardView::REST_DURATION + 0.05);
    EXPECT_TRUE(View(0)._hand->gameObject()->activeSelf()) << "the finger strokes first";
    StepSeconds(0.5 * TutorialBoardView::HAND_DURATION + 0.5 * TutorialBoardView::SLIDE_DURATION);
    const std::vector<glm::vec2> sliding = Positions(View(0));
    EXPECT_NE(sliding, closed) << "the blocks are on their way";
    StepSeconds(TutorialBoardView::SLIDE_DURATION);
    for (size_t i = 0; i < View(0)._script.pieces.size(); ++i)
        EXPECT_EQ(View(0)._blocks[i]->anchoredPosition, View(0).TilePosition(View(0)._script.pieces[i].to)) << i;
    StepSeconds(TutorialBoardView::APPEAR_DURATION);
    EXPECT_TRUE(View(0)._blocks.back()->gameObject()->activeSelf()) << "the newcomer";
    // It starts again: back to the first layout after its rest.
    StepSeconds(TutorialBoardView::REST_DURATION + 0.1);
    EXPECT_EQ(Positions(View(0)), closed);

    // Closed again: stopped at once, on its first layout, and still from then on.
    Screen().CloseUI();
    EXPECT_FALSE(View(0).IsPlaying());
    EXPECT_EQ(Positions(View(0)), closed);
    EXPECT_FALSE(View(0)._hand->gameObject()->activeSelf());
    StepSeconds(3.0);
    EXPECT_EQ(Positions(View(0)), closed);
    EXPECT_TRUE(Still(View(0))) << "nothing keeps the game awake";
    EXPECT_TRUE(Still(View(1)));
}

TEST_F(TutorialBoard, OnlyThePageAtRestPlays)
{
    Screen().SetOnUI();
    StepSeconds(1.0);
    ASSERT_TRUE(View(0).IsPlaying());
    Screen().OnClickNextButton();
    EXPECT_FALSE(View(0).IsPlaying());
    EXPECT_TRUE(View(1).IsPlaying());
    Screen().OnClickNextButton();
    StepSeconds(1.0);
    EXPECT_FALSE(View(0).IsPlaying());
    EXPECT_FALSE(View(1).IsPlaying());
}

TEST_F(TutorialBoard, TheMergePageEndsWithOneBlockOfTheNextTier)
{
    Screen().SetOnUI();
    Screen().OnClickNextButton();
    StepSeconds(OneRun());
    const TutorialBoardView& view = View(1);
    const auto away = std::find_if(view._script.pieces.begin(), view._script.pieces.end(),
                                   [](const TutorialBoardView::Piece& p) { return p.mergesAway; });
    ASSERT_NE(away, view._script.pieces.end());
    const glm::vec2 meet = view.TilePosition(away->to);
    std::vector<std::string> standing;
    for (const engine::RectTransform* block : view._blocks) {
        if (block->gameObject()->activeSelf() && block->anchoredPosition == meet)
            standing.push_back(block->gameObject()->name());
    }
    for (const engine::RectTransform* block : view._nextTier) {
        if (!block || !block->gameObject()->activeSelf() || block->anchoredPosition != meet) continue;
        standing.push_back(block->gameObject()->name());
        EXPECT_FLOAT_EQ(block->transform()->localScale().x, 1.0f) << "settled after its pop";
    }
    EXPECT_EQ(standing, std::vector<std::string>{"Block" + std::to_string(away->tier + 1)});
}

// The last page's button shows the pages again (the wrap the tutorial keeps), and says so.
TEST_F(TutorialBoard, TheLastPageButtonSaysItShowsThePagesAgain)
{
    Screen().SetOnUI();
    for (int i = 0; i < 4; ++i) Screen().OnClickNextButton();
    EXPECT_EQ(Screen()._nextButtonText->text, "View Again");
    Screen().OnClickNextButton();
    EXPECT_EQ(Screen()._currIndex, 0);
    EXPECT_TRUE(View(0).IsPlaying());
}
