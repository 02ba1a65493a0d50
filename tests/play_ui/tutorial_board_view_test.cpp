// The tutorial's live boards: the swipe page's blocks move while it is shown and the tutorial open, nothing moves
// otherwise, and the merge page's equal pair becomes one block of the next tier. While a board shows, the
// country's building models stand behind a hole in the panel with the HUD hidden, within the box only; closed,
// nothing 3D is active.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "board/play_board_controller.h"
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
    static bool WindowHoleOpen()
    {
        return std::all_of(Screen()._windowSeeThrough.begin(), Screen()._windowSeeThrough.end(),
                           [](const engine::Image* image) { return image->color.a == 0.0f; }) &&
               std::all_of(Screen()._windowLiveParts.begin(), Screen()._windowLiveParts.end(),
                           [](const engine::GameObject* part) { return part->activeSelf(); });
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
               2 * PlayBoardController::POP_STEP_DURATION + 0.1;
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

// The page left keeps playing while it slides out, and stops once it is out of the window.
TEST_F(TutorialBoard, OnlyThePageAtRestPlays)
{
    Screen().SetOnUI();
    StepSeconds(1.0);
    ASSERT_TRUE(View(0).IsPlaying());
    Screen().OnClickNextButton();
    EXPECT_TRUE(View(1).IsPlaying());
    EXPECT_TRUE(View(0).IsLive()) << "still in the window";
    StepSeconds(TutorialUIController::PAGE_MOVE_DURATION + 0.02);
    EXPECT_FALSE(View(0).IsPlaying());
    EXPECT_TRUE(NothingLive(View(0)));
    Screen().OnClickNextButton();
    StepSeconds(1.0);
    EXPECT_FALSE(View(0).IsPlaying());
    EXPECT_FALSE(View(1).IsPlaying());
}

// The merge page's run, phase by phase: the two tier-1 buildings of the top row meet and become one tier 2, the
// unequal pair below only slides, the newcomer appears; the models shown are those tiers.
TEST_F(TutorialBoard, TheMergePageShowsEachPhasesTiers)
{
    using Phase = TutorialBoardView::Phase;
    Screen().SetOnUI();
    Screen().OnClickNextButton();
    const TutorialBoardView& view = View(1);
    ASSERT_EQ(view.GetPhase(), Phase::Rest) << "from the turn's first frame";
    const std::vector<int32_t> before{0, 1, 0, 1, 0, 2, 0, 3}, after{2, 0, 0, 1, 2, 3, 0, 0};
    EXPECT_EQ(view.TiersByTile(), before);

    std::vector<Phase> seen{view.GetPhase()};
    for (int frame = 0; frame < 240 && view.GetRuns() < 1; ++frame) {
        Step();
        if (view.GetPhase() != seen.back()) seen.push_back(view.GetPhase());
        if (view.GetPhase() == Phase::Rest || view.GetPhase() == Phase::Stroke) {
            EXPECT_EQ(view.TiersByTile(), before) << "frame " << frame;
        }
    }
    EXPECT_EQ(seen, (std::vector<Phase>{Phase::Rest, Phase::Stroke, Phase::Slide, Phase::Merged}));
    EXPECT_EQ(view.TiersByTile(), after);

    // The buildings standing are the models of those tiers, by tile.
    StepSeconds(2 * PlayBoardController::POP_STEP_DURATION + 0.05);
    std::vector<int32_t> models(after.size(), 0);
    for (size_t i = 0; i < view._models.size(); ++i) {
        if (!view._models[i]->activeInHierarchy()) continue;
        const auto* block =
            view._modelAnchors[i]->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>();
        for (int32_t tile = 0; tile < 8; ++tile) {
            if (block->anchoredPosition == view.TilePosition({tile % 4, tile / 4}))
                models[static_cast<size_t>(tile)] = view._models[i]->GetComponent<BlockController>()->GetTier();
        }
    }
    EXPECT_EQ(models, after);
    for (const engine::RectTransform* next : view._nextTier) {
        if (next && next->gameObject()->activeSelf()) {
            EXPECT_FLOAT_EQ(next->transform()->localScale().x, 1.0f) << "settled after the board's pop";
        }
    }

    // And again from the first layout after its rest.
    StepSeconds(TutorialBoardView::REST_DURATION + 0.05);
    EXPECT_EQ(view.GetPhase(), Phase::Rest);
    EXPECT_EQ(view.TiersByTile(), before);
}

// A tutorial left open stops animating after a few runs and rests on the result; shown again, it plays again.
TEST_F(TutorialBoard, ARunsLimitLetsAnOpenTutorialSleep)
{
    Screen().SetOnUI();
    const double run = 0.5 * TutorialBoardView::REST_DURATION + 0.5 * TutorialBoardView::HAND_DURATION +
                       TutorialBoardView::SLIDE_DURATION + TutorialBoardView::REST_DURATION;
    StepSeconds(TutorialBoardView::START_DELAY + (TutorialBoardView::MAX_RUNS - 1) * run + 0.1);
    EXPECT_TRUE(View(0).IsPlaying()) << "the last run";
    StepSeconds(run);
    EXPECT_FALSE(View(0).IsPlaying());
    EXPECT_EQ(View(0).GetRuns(), TutorialBoardView::MAX_RUNS);
    EXPECT_EQ(View(0).GetPhase(), TutorialBoardView::Phase::Merged);
    EXPECT_TRUE(View(0).IsLive()) << "the result stays in 3D";
    StepSeconds(0.5);
    EXPECT_TRUE(Still(View(0)));

    for (int i = 0; i < 5; ++i) Screen().OnClickNextButton();  // round to the first page again
    EXPECT_TRUE(View(0).IsPlaying());
    EXPECT_EQ(View(0).GetRuns(), 0);
}

TEST_F(TutorialBoard, TheBoardIsLiveOnlyOnItsPageAndNothing3DStaysActive)
{
    for (int32_t page : {0, 1}) {
        ASSERT_EQ(View(page)._models.size(), View(page)._modelAnchors.size()) << "made with the scene";
        for (const engine::GameObject* model : View(page)._models) ASSERT_NE(model, nullptr) << "the country's models";
    }
    for (int32_t page : {0, 1}) {
        EXPECT_TRUE(NothingLive(View(page))) << "closed " << page;
        EXPECT_FALSE(Cleared(View(page)));
    }
    EXPECT_FALSE(WindowHoleOpen());
    Screen().SetOnUI();
    Step();
    EXPECT_TRUE(NothingLive(View(0))) << "not while the dimmer fades in";
    StepSeconds(TutorialUIController::OPEN_LIVE_DELAY);
    EXPECT_TRUE(View(0).IsLive());
    EXPECT_TRUE(Cleared(View(0))) << "the hole is open";
    EXPECT_TRUE(WindowHoleOpen());
    EXPECT_TRUE(NothingLive(View(1)));

    Screen().OnClickNextButton();
    EXPECT_TRUE(View(1).IsLive()) << "at once";
    EXPECT_TRUE(Cleared(View(1)));
    StepSeconds(TutorialUIController::PAGE_MOVE_DURATION + 0.02);
    EXPECT_TRUE(NothingLive(View(0))) << "stopped once slid out";
    EXPECT_FALSE(Cleared(View(0)));
    EXPECT_TRUE(WindowHoleOpen());
    Screen().OnClickNextButton();
    StepSeconds(TutorialUIController::PAGE_MOVE_DURATION + 0.02);
    EXPECT_TRUE(NothingLive(View(0)));
    EXPECT_TRUE(NothingLive(View(1))) << "a still page";
    EXPECT_FALSE(WindowHoleOpen()) << "the box whole again";

    Screen().SetOnUI();
    StepSeconds(1.0);
    Screen().CloseUI();
    for (int32_t page : {0, 1}) {
        EXPECT_TRUE(NothingLive(View(page))) << "closed again " << page;
        EXPECT_FALSE(Cleared(View(page)));
    }
    EXPECT_FALSE(WindowHoleOpen());
}

// The dimmer would show 3D beyond the box: no model and no slab of a sliding page reaches past it, and a model
// inside it shows.
TEST_F(TutorialBoard, NothingLiveReachesPastTheBox)
{
    Screen().SetOnUI();
    StepSeconds(1.0);
    const engine::Camera* camera = engine::Camera::main();
    const engine::Rect box = View(0)._clip->ScreenRect();
    const auto inside = [&box](glm::vec3 p) {
        return p.x >= box.x - 1.0f && p.x <= box.x + box.width + 1.0f && p.y >= box.y - 1.0f &&
               p.y <= box.y + box.height + 1.0f;
    };
    bool clipped = false;
    Screen().OnClickNextButton();
    for (int frame = 0; frame < 20; ++frame) {
        for (int32_t page : {0, 1}) {
            const TutorialBoardView& view = View(page);
            if (!view.IsLive()) continue;
            for (const TutorialBoardView::Slab& slab : view._slabs) {
                const glm::mat4 m = slab.quad->transform().LocalToWorldMatrix();
                for (const glm::vec3 corner : {glm::vec3(-0.5f, -0.5f, 0.0f), glm::vec3(0.5f, 0.5f, 0.0f)}) {
                    EXPECT_TRUE(inside(camera->WorldToScreenPoint(glm::vec3(m * glm::vec4(corner, 1.0f)))))
                        << "page " << page << " frame " << frame;
                }
            }
            for (size_t i = 0; i < view._models.size(); ++i) {
                if (!view._modelAnchors[i]->transform()->parent()->gameObject()->activeInHierarchy()) continue;
                const engine::Rect r = view._modelAnchors[i]->ScreenRect();
                const bool within = inside({r.x, r.y, 0.0f}) && inside({r.x + r.width, r.y + r.height, 0.0f});
                EXPECT_EQ(view._models[i]->activeInHierarchy(), within) << "page " << page << " frame " << frame;
                clipped = clipped || !within;
            }
        }
        Step();
    }
    EXPECT_TRUE(clipped) << "the slide took some models past the box's edge";
}

// The dimmer's clips around the hole end on whole pixels (a hair inside), so that no row is dimmed twice where
// two meet, however the window is sized.
TEST_F(TutorialBoard, TheDimmersHoleEdgesLieOnWholePixels)
{
    Screen().SetOnUI();
    StepSeconds(TutorialUIController::OPEN_LIVE_DELAY + 0.05);
    ASSERT_EQ(Screen()._pixelSnapped.size(), 4u);
    for (const engine::RectTransform* part : Screen()._pixelSnapped) {
        const engine::Rect r = part->ScreenRect();
        for (const float edge : {r.x, r.y, r.x + r.width, r.y + r.height})
            EXPECT_NEAR(edge, std::round(edge), 0.02f) << part->gameObject()->name();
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
