#include <gtest/gtest.h>

#include "board/block_controller.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/new_building_card_ui_controller.h"
#include "play_ui/play_ui_scene.h"

using Direction = PlayBoardController::Direction;

namespace {
class NewBuildingCard : public PlayUiTest {
protected:
    static NewBuildingCardUIController& Card() { return *NewBuildingCardUIController::Instance; }
    static void SetFound(int32_t tier) { GameData::_playerStat->_countryFoundTier.Set(0, tier); }
    static int32_t Found() { return GameData::_playerStat->_countryFoundTier[0]; }
    // One move of the row z = 0 (x = 0..3) to the left, played out to its spawn.
    void MoveRowLeft(std::array<int32_t, 4> row)
    {
        Tiers tiers{};
        for (int32_t x = 0; x < 4; ++x) tiers[static_cast<size_t>(x * 4)] = row[static_cast<size_t>(x)];
        SetBoard(tiers);
        Driver().ProcessSwipe(Direction::Left);
        StepSeconds(0.2);
    }
};
}  // namespace

TEST_F(NewBuildingCard, ShowsOncePerTierFromTierThreeUpByMergeAndBySpawn)
{
    SetFound(2);
    Open();
    EXPECT_FALSE(Card().IsVisible());

    MoveRowLeft({2, 2, 0, 0});  // tier 3, new in Egypt
    EXPECT_EQ(Found(), 3);
    EXPECT_TRUE(Card().IsVisible());
    EXPECT_EQ(Card().GetTier(), 3);
    EXPECT_EQ(Card()._block->GetTier(), 3);
    EXPECT_EQ(Card()._nameText->text,
              LocalizationManager::GetSharedInstance()->GetBuildingName(WorldManager::Country::Egypt, 3));
    StepSeconds(2.5);
    EXPECT_FALSE(Card().IsVisible());

    MoveRowLeft({2, 2, 0, 0});  // tier 3 again: already found
    StepSeconds(0.5);
    EXPECT_FALSE(Card().IsVisible());

    // A spawn of a tier not found yet counts as a find, as the merge does; below tier 3 it is not a discovery.
    Board().RandomConstructBlock(4);
    StepSeconds(0.2);
    EXPECT_TRUE(Card().IsVisible());
    EXPECT_EQ(Card().GetTier(), 4);
    EXPECT_EQ(Card().GetShownTiers(), (std::vector<int32_t>{3, 4}));
}

TEST_F(NewBuildingCard, TiersThatComeWithEveryNewGameShowNoCard)
{
    SetFound(0);
    Open();  // the new game's two tier-1 blocks raise the found tier to 1
    EXPECT_EQ(Found(), 1);
    MoveRowLeft({1, 1, 0, 0});
    EXPECT_EQ(Found(), 2);
    StepSeconds(0.5);
    EXPECT_FALSE(Card().IsVisible());
    EXPECT_TRUE(Card().GetShownTiers().empty());
}

// Two finds in one move (tier 3 in one line, tier 4 in another): the newer replaces the first before it appears.
TEST_F(NewBuildingCard, AFindWhileACardIsDueReplacesIt)
{
    SetFound(2);
    Open();
    Tiers tiers{};
    tiers[0] = tiers[4] = 2;  // row z = 0: 2 2
    tiers[1] = tiers[5] = 3;  // row z = 1: 3 3 (tier 3 is on the board, not yet in the record)
    SetBoard(tiers);
    Driver().ProcessSwipe(Direction::Left);
    StepSeconds(0.2);
    EXPECT_EQ(Found(), 4);
    EXPECT_EQ(Card().GetTier(), 4);
    EXPECT_EQ(Card().GetShownTiers(), (std::vector<int32_t>{4}));
}

// Pops in over the top of the board, shows the building in its slot, holds about 1.5 s and goes; never blocks.
TEST_F(NewBuildingCard, PopsInHoldsThenGoesAndNeverTakesATouch)
{
    SetFound(4);
    Open();
    MoveRowLeft({4, 4, 0, 0});
    ASSERT_TRUE(Card().IsVisible());
    StepSeconds(0.35);  // popped in
    EXPECT_NEAR(Card()._card->transform()->localScale().x, 1.0f, 1e-3f);

    // The building stands in its slot, in front of the board, on the interface layer.
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 p = camera->WorldToScreenPoint(Card()._block->transform()->position());
    EXPECT_TRUE(Card()._blockAnchor->ScreenRect().Contains(glm::vec2(p))) << p.x << ", " << p.y;
    EXPECT_GT(Card()._block->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(Card()._block->GetTierAnchor(5)->activeInHierarchy());

    // The card lies over the top part of the screen only, and a press on it reaches the board's touch area.
    const engine::Rect r = Card()._card->ScreenRect();
    const float height = static_cast<float>(engine::Screen::height());
    EXPECT_GT(r.y, 0.5f * height);
    const glm::vec2 centre(r.x + 0.5f * r.width, r.y + 0.5f * r.height);
    EXPECT_EQ(engine::EventSystem::RaycastTopmost(centre), Driver()._touchArea->gameObject());
    const glm::vec2 stage = CenterOf(Card()._blockAnchor);
    EXPECT_EQ(engine::EventSystem::RaycastTopmost(stage), Driver()._touchArea->gameObject());

    // A swipe under the card plays a move.
    const int32_t snapshots = Board().GetPrevStateCount();
    Swipe(centre, centre + glm::vec2(80.0f, 80.0f));
    StepSeconds(0.2);
    EXPECT_EQ(Board().GetPrevStateCount(), snapshots + 1);

    StepSeconds(1.1);  // 1.65 s after it appeared: still held
    EXPECT_TRUE(Card().IsVisible());
    StepSeconds(0.45);
    EXPECT_FALSE(Card().IsVisible());
}

// The found tier is the player record's: a game started again with the record loaded announces nothing again.
TEST_F(NewBuildingCard, ARestartedGameDoesNotAnnounceAFoundTierAgain)
{
    SetFound(2);
    Open();
    MoveRowLeft({2, 2, 0, 0});
    EXPECT_EQ(Card().GetShownTiers(), (std::vector<int32_t>{3}));
    GameData::SaveData(true);
    GameData::SavePrevData();

    GameData::_playerStat.reset();
    GameData::_prevData.reset();
    GameData::LoadData();
    GameData::LoadPrevData();
    EXPECT_EQ(Found(), 3);
    Open();  // the scene again, on the reloaded record
    MoveRowLeft({2, 2, 0, 0});
    StepSeconds(0.5);
    EXPECT_FALSE(Card().IsVisible());
    EXPECT_TRUE(Card().GetShownTiers().empty());
}
