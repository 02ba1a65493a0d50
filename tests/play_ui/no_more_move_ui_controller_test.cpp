#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/admob_manager.h"
#include "audio/audio_manager.h"
#include "board/block_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/analytics.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "play/background_manager.h"
#include "play_ui/no_more_move_ui_controller.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/result_ui_controller.h"
#include "ui/android_back_button_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"

using Difficulty = Enums::DifficultyState;
using Country = WorldManager::Country;

namespace {
// A full board without two equal neighbours, below every landmark.
const Tiers STUCK = FromRows({{{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 3}}});

class NoMoreMove : public PlayUiTest {
protected:
    void Open()
    {
        Screen().SetOnUI(GameData::_playerStat->_isShowSortAd);
        StepSeconds(0.5);
    }
    static NoMoreMoveUIController& Screen() { return *NoMoreMoveUIController::Instance; }
    static ResultUIController& Result() { return *ResultUIController::Instance; }
    static glm::vec2 Position(const engine::Button* b)
    {
        return b->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    static bool Shown(const engine::Button* b) { return b->gameObject()->activeSelf(); }
    static size_t BackEntries() { return AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size(); }
};
}  // namespace

TEST_F(NoMoreMove, RearrangeIsOfferedOncePerGameAndTheGiveUpButtonMovesToTheCentre)
{
    OpenOn(Country::Egypt, Difficulty::Normal, STUCK);
    const glm::vec2 beside = Position(Screen()._goToWorldButton);
    ASSERT_NE(beside.x, 0.0f);
    const size_t entries = BackEntries();

    Open();
    EXPECT_TRUE(OpenPanelList::IsShown(&Screen()));
    EXPECT_TRUE(Shown(Screen()._adSortButton));
    EXPECT_EQ(Position(Screen()._goToWorldButton), beside);
    EXPECT_EQ(BackEntries(), entries + 1);
    EXPECT_TRUE(Logged("play_scene", "cant_move", "true"));

    // The video's reward: the board is sorted, the flag saved, the screen gone.
    Screen().OnSortVideoFinished();
    StepSeconds(0.5);
    EXPECT_TRUE(GameData::_playerStat->_isShowSortAd);
    EXPECT_EQ(Board().GetTile(3, 3)->GetBlock()->GetTier(), 3);  // the highest in the corner
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_EQ(BackEntries(), entries);
    EXPECT_TRUE(Logged("ad_show", "ad_type", "block_sort"));

    // Stuck again in the same game: no second offer, and give-up stands alone in the middle.
    Open();
    EXPECT_FALSE(Shown(Screen()._adSortButton));
    EXPECT_EQ(Position(Screen()._goToWorldButton), glm::vec2(0.0f, beside.y));
    Screen().CloseUI();

    // A new game started in place gets its offer back.
    GameData::_playerStat->_isShowSortAd = false;
    Open();
    EXPECT_TRUE(Shown(Screen()._adSortButton));
    EXPECT_EQ(Position(Screen()._goToWorldButton), beside);
}

// In a play scene started directly the first ask makes the ad manager, which has no video yet: the notice
// appears over the screen, which stays open, and the loading overlay does not stay up.
TEST_F(NoMoreMove, RearrangeWithoutAVideoShowsTheErrorNoticeAndKeepsTheScreen)
{
    OpenOn(Country::Egypt, Difficulty::Normal, STUCK);
    Open();
    Tap(Screen()._adSortButton);
    StepSeconds(0.5);
    EXPECT_TRUE(Logged("ad_sort", "is_show", "true"));
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    ASSERT_TRUE(OpenPanelList::IsShown(PopupUIController::Instance));
    EXPECT_EQ(PopupUIController::Instance->_scriptText->text,
              "No video is available right now. Please try again later.");
    EXPECT_TRUE(OpenPanelList::IsShown(&Screen()));
    EXPECT_FALSE(GameData::_playerStat->_isShowSortAd);
    EXPECT_EQ(BoardTiers(), STUCK);
}

// "Tidy Up" for a real video on the desktop SDK: the board is sorted into the corner snake, the sound comes back
// and the next swipe plays.
TEST_F(NoMoreMove, TidyUpAfterAWatchedVideoSortsTheBoardAndPlayGoesOn)
{
    engine::AdSdk::SetInstance(std::make_unique<engine::HouseAdSdk>(engine::HouseAdSdk::Mode::Instant));
    AdmobManager::GetSharedInstance();
    OpenOn(Country::Egypt, Difficulty::Normal, STUCK);
    Open();
    Tap(Screen()._adSortButton);
    EXPECT_TRUE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_EQ(AudioManager::_audioManager->_bgmVolume, 0.0f);  // down while it plays

    StepSeconds(1);
    EXPECT_EQ(AdmobManager::_sharedInstance->CallbackCalls(), (std::vector<std::string>{"close", "finish"}));
    EXPECT_EQ(BoardTiers(), FromRows({{{2, 2, 2, 3}, {2, 2, 2, 2}, {1, 1, 1, 2}, {1, 1, 1, 1}}}));
    EXPECT_TRUE(GameData::_playerStat->_isShowSortAd);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_FALSE(OpenPanelList::IsShown(PopupUIController::Instance));
    EXPECT_EQ(EventCount("ad_show", "ad_type", "block_sort"), 1);
    EXPECT_EQ(AudioManager::_audioManager->_bgmVolume, 1.0f);

    const Tiers sorted = BoardTiers();
    Key(engine::Key::Left);
    StepSeconds(0.5);
    EXPECT_NE(BoardTiers(), sorted);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_TRUE(Driver()._isInputEnable);
}

// Closed before its reward: nothing is sorted, the offer stays, no notice.
TEST_F(NoMoreMove, TidyUpVideoClosedEarlyKeepsTheBoardAndTheScreen)
{
    auto owned = std::make_unique<engine::HouseAdSdk>(engine::HouseAdSdk::Mode::House);
    engine::HouseAdSdk* sdk = owned.get();
    engine::AdSdk::SetInstance(std::move(owned));
    AdmobManager* ads = AdmobManager::GetSharedInstance();
    OpenOn(Country::Egypt, Difficulty::Normal, STUCK);
    StepSeconds(1);
    Open();
    const engine::AdSdk::AdId video = ads->rewardedAd;
    Tap(Screen()._adSortButton);
    StepSeconds(3);
    sdk->RequestClose(video);
    StepSeconds(1);
    EXPECT_EQ(ads->CallbackCalls(), std::vector<std::string>{"close"});
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_FALSE(OpenPanelList::IsShown(PopupUIController::Instance));
    EXPECT_TRUE(OpenPanelList::IsShown(&Screen()));
    EXPECT_EQ(BoardTiers(), STUCK);
    EXPECT_FALSE(GameData::_playerStat->_isShowSortAd);
    EXPECT_TRUE(Shown(Screen()._adSortButton));
}

TEST_F(NoMoreMove, BackToTheBoardAndTheBackKeyCloseOnlyThisScreen)
{
    OpenOn(Country::Egypt, Difficulty::Normal, STUCK);
    const size_t entries = BackEntries();
    Open();
    Tap(Screen()._returnToGameButton);
    StepSeconds(0.5);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_EQ(BackEntries(), entries);

    Open();
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_FALSE(OpenPanelList::IsShown(&Result()));
    EXPECT_EQ(BoardTiers(), STUCK);
}

// Giving up drops the saved board and shows the result; with the landmark standing on the board (a continued
// Master clear) that result is the clear form without continue, with fireworks.
struct GiveUpCase {
    Difficulty difficulty;
    int32_t highest;
    const char* subtitle;
    bool fireworks;
};

class GiveUp : public NoMoreMove, public ::testing::WithParamInterface<GiveUpCase> {};

TEST_P(GiveUp, ShowsTheResultThatTheBoardDeserves)
{
    const GiveUpCase& c = GetParam();
    Tiers board = STUCK;
    board[15] = c.highest;
    OpenOn(Country::Egypt, c.difficulty, board);
    ASSERT_GT(GameData::_prevData->_prevRideIndexList.Count(), 0);
    const size_t entries = BackEntries();
    Open();
    Tap(Screen()._goToWorldButton);
    StepSeconds(0.5);

    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    ASSERT_TRUE(OpenPanelList::IsShown(&Result()));
    EXPECT_EQ(Result()._titleText->text, "Egypt Tour Results");
    EXPECT_EQ(Result()._subtitleText->text, c.subtitle);
    EXPECT_TRUE(Shown(Result()._restartButton));
    EXPECT_FALSE(Shown(Result()._continueButton));
    EXPECT_EQ(BackgroundManager::_instance->_fireworkObj->activeSelf(), c.fireworks);
    EXPECT_EQ(GameData::_prevData->_prevRideIndexList.Count(), 0);
    EXPECT_TRUE(Logged("play_scene", "cant_move", "go_to_world"));
    EXPECT_EQ(BackEntries(), entries + 1);  // the result's own entry in place of this screen's
}

INSTANTIATE_TEST_SUITE_P(
    NoMoreMove, GiveUp,
    ::testing::Values(GiveUpCase{Difficulty::Normal, 3, "Levels left to reach Luxor Temple: 5", false},
                      GiveUpCase{Difficulty::Master, 12, "Levels left to reach Great Pyramid of Giza: 1", false},
                      GiveUpCase{Difficulty::Master, 13, "Egypt fully mastered!", true}));
