// The tutorial's live boards: the swipe page's blocks move while it is shown and the tutorial open, nothing moves
// otherwise, and the merge page ends with one block of the next tier where two met. While a board plays, the
// country's building models stand behind a hole in the panel with the HUD hidden; closed, nothing 3D is active.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/tutorial_board_view.h"
#include "play_ui/tutorial_ui_controller.h"
#include "ui/open_panel_list.h"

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
    // Nothing of the live picture is active: no model, no slab, no hole.
    static bool NothingLive(const TutorialBoardView& view)
    {
        if (view.IsLive()) return false;
        for (const engine::GameObject* part : view._liveParts) {
            if (part->activeSelf()) return false;
        }
        for (const engine::GameObject* model : view._models) {
            if (model->activeInHierarchy()) return false;
        }
        return true;
    }
    static bool Cleared(const TutorialBoardView& view)
    {
        return std::all_of(view._seeThrough.begin(), view._seeThrough.end(),
                           [](const engine::Image* image) { return image->color.a == 0.0f; });
    }
    static bool HudShown()
    {
        return Hud().gameObject()->activeSelf() && BlockMultipleController::Instance->gameObject()->activeSelf();
    }
    static bool HudHidden()
    {
        return !Hud().gameObject()->activeSelf() && !BlockMultipleController::Instance->gameObject()->activeSelf();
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

    // What shows there is the next tier's model; the two that met show none.
    std::vector<int32_t> models;
    for (size_t i = 0; i < view._models.size(); ++i) {
        const engine::RectTransform* anchor = view._modelAnchors[i];
        if (!view._models[i]->activeInHierarchy() ||
            anchor->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition !=
                meet)
            continue;
        models.push_back(view._models[i]->GetComponent<BlockController>()->GetTier());
    }
    EXPECT_EQ(models, std::vector<int32_t>{away->tier + 1});
}

TEST_F(TutorialBoard, TheBoardIsLiveOnlyOnItsPageAtRestAndNothing3DStaysActive)
{
    for (int32_t page : {0, 1}) {
        ASSERT_EQ(View(page)._models.size(), View(page)._modelAnchors.size()) << "made with the scene";
        for (const engine::GameObject* model : View(page)._models) ASSERT_NE(model, nullptr) << "the country's models";
    }
    for (int32_t page : {0, 1}) {
        EXPECT_TRUE(NothingLive(View(page))) << "closed " << page;
        EXPECT_FALSE(Cleared(View(page)));
    }
    Screen().SetOnUI();
    StepSeconds(0.5 * TutorialBoardView::START_DELAY);
    EXPECT_TRUE(NothingLive(View(0))) << "not while the box still grows";
    StepSeconds(TutorialBoardView::START_DELAY);
    EXPECT_TRUE(View(0).IsLive());
    EXPECT_TRUE(Cleared(View(0))) << "the hole is open";
    EXPECT_TRUE(NothingLive(View(1)));

    Screen().OnClickNextButton();
    EXPECT_TRUE(NothingLive(View(0))) << "stopped as the page turns";
    EXPECT_FALSE(Cleared(View(0)));
    StepSeconds(2.0 * TutorialBoardView::START_DELAY);
    EXPECT_TRUE(View(1).IsLive());
    Screen().OnClickNextButton();
    StepSeconds(1.0);
    EXPECT_TRUE(NothingLive(View(0)));
    EXPECT_TRUE(NothingLive(View(1))) << "a still page";

    Screen().SetOnUI();
    StepSeconds(1.0);
    Screen().CloseUI();
    for (int32_t page : {0, 1}) {
        EXPECT_TRUE(NothingLive(View(page))) << "closed again " << page;
        EXPECT_FALSE(Cleared(View(page)));
    }
}

// A board missing a model keeps playing its flat picture, hole closed.
TEST_F(TutorialBoard, ABoardWithoutItsModelsPlaysFlat)
{
    Screen().SetOnUI();
    StepSeconds(0.1);
    TutorialBoardView& view = View(0);
    ASSERT_FALSE(view._models.empty());
    view._models.front()->SetActive(false);
    view._models.front() = nullptr;  // as a country without a block template leaves it
    StepSeconds(TutorialBoardView::START_DELAY + 0.5 * TutorialBoardView::REST_DURATION + 0.05);
    EXPECT_TRUE(view.IsPlaying());
    EXPECT_FALSE(view.IsLive());
    EXPECT_FALSE(Cleared(view));
    EXPECT_TRUE(view._hand->gameObject()->activeSelf()) << "the flat board still plays";
}

// The models stand over their tiles, before the 3D tiles and plate, and those before the play board.
TEST_F(TutorialBoard, TheModelsStandOnTheirTilesInFrontOfTheCamera)
{
    Screen().SetOnUI();
    StepSeconds(TutorialBoardView::START_DELAY + 0.1);
    const TutorialBoardView& view = View(0);
    ASSERT_TRUE(view.IsLive());
    const engine::Camera* camera = engine::Camera::main();
    float nearestSlab = 1e9f;
    for (const TutorialBoardView::Slab& slab : view._slabs) {
        const engine::Rect r = slab.rect->ScreenRect();
        const glm::vec3 p = camera->WorldToScreenPoint(slab.quad->transform().position());
        EXPECT_NEAR(p.x, r.x + 0.5f * r.width, 1.0f);
        EXPECT_NEAR(p.y, r.y + 0.5f * r.height, 1.0f);
        nearestSlab = std::min(nearestSlab, p.z);
    }
    int shown = 0;
    for (size_t i = 0; i < view._models.size(); ++i) {
        if (!view._models[i]->activeInHierarchy()) continue;
        ++shown;
        const engine::Rect tile = view._modelAnchors[i]->ScreenRect();
        const glm::vec3 p = camera->WorldToScreenPoint(view._models[i]->transform().position());
        EXPECT_TRUE(tile.Contains({p.x, p.y})) << i;
        EXPECT_LT(p.z, nearestSlab) << i;
    }
    EXPECT_EQ(shown, static_cast<int>(view._script.pieces.size()));
}

// The HUD's interface would draw over the models: hidden while the tutorial is open, however it closes.
TEST_F(TutorialBoard, TheHudHidesWhileOpenAndComesBackHoweverItCloses)
{
    ASSERT_TRUE(HudShown());
    Screen().SetOnUI();
    StepSeconds(1.0);
    EXPECT_TRUE(HudHidden());
    Screen().CloseUI();
    EXPECT_TRUE(HudShown()) << "the close button";

    Screen().SetOnUI();
    StepSeconds(1.0);
    EXPECT_TRUE(HudHidden());
    Key(engine::Key::Escape);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen())) << "closed by the back key";
    EXPECT_TRUE(HudShown()) << "the back key";

    // A HUD that something else had hidden stays hidden.
    Hud().gameObject()->SetActive(false);
    Screen().SetOnUI();
    StepSeconds(0.5);
    Screen().CloseUI();
    EXPECT_FALSE(Hud().gameObject()->activeSelf());
    EXPECT_TRUE(BlockMultipleController::Instance->gameObject()->activeSelf());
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
