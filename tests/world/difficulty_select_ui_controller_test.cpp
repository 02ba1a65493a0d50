#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "world/difficulty_select_item_controller.h"
#include "world/difficulty_select_ui_controller.h"
#include "world/world_scene_test_base.h"

using Country = WorldManager::Country;
using State = Enums::DifficultyState;

namespace {
class DifficultySelect : public WorldSceneTest {
protected:
    void OpenFor(Country country)
    {
        Select(country, State::Normal);
        ReturnToWorld();
        StepSeconds(3.0);
        Tap(MainUi()._countryPlayButton);
        StepSeconds(1.0);
        ASSERT_TRUE(OpenPanelList::IsShown(&Screen()));
    }
    static DifficultySelectUIController& Screen() { return *DifficultySelectUIController::Instance; }
    static DifficultySelectItemController& Card(int i) { return *Screen()._difficultyItemUI[static_cast<size_t>(i)]; }
    static bool Locked(int i) { return Card(i)._lockedRibbon->activeSelf(); }
    static bool Cleared(int i) { return Card(i)._clearedRibbon->activeSelf(); }
};
}  // namespace

TEST_F(DifficultySelect, CardsFollowTheCountrysProgress)
{
    struct Case {
        State progress;
        int selected;
        const char* found;
        int lockedFrom;  // first locked card, 3 for none
    };
    for (const Case& c : {Case{State::Normal, 0, "Cleared 0/3", 1}, Case{State::Expert, 1, "Cleared 1/3", 2},
                          Case{State::Master, 2, "Cleared 2/3", 3}, Case{State::AllClear, 2, "Cleared 3/3", 3}}) {
        SCOPED_TRACE(static_cast<int>(c.progress));
        SetProgress(Country::Egypt, c.progress);
        OpenFor(Country::Egypt);
        EXPECT_EQ(Screen()._selectedIndex, c.selected);
        EXPECT_EQ(Screen()._findText->text, c.found);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Locked(i), i >= c.lockedFrom) << i;
            EXPECT_EQ(Cleared(i), i + 1 < static_cast<int>(c.progress)) << i;
        }
        // The strip has slid the selected card to the middle.
        EXPECT_NEAR(Screen()._difficultyUIAnchor->anchoredPosition.x,
                    -Card(c.selected).gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.x, 0.5f);
        Restart();
    }
}

TEST_F(DifficultySelect, RewardLinesNameTheNextCountryExceptForKorea)
{
    OpenFor(Country::Egypt);
    EXPECT_EQ(Card(0)._rewardText[0]->text, "New country: USA");
    EXPECT_EQ(Card(0)._rewardText[1]->text, "New mode: Egypt Expert");
    EXPECT_TRUE(Card(0)._rewardText[2]->gameObject()->activeSelf());
    EXPECT_FALSE(Card(2)._rewardText[1]->gameObject()->activeSelf());
    Card(0).SetUI(Country::Korea, State::Normal);
    EXPECT_EQ(Card(0)._rewardText[0]->text, "New mode: Korea Expert");
    EXPECT_FALSE(Card(0)._rewardText[2]->gameObject()->activeSelf());
}

TEST_F(DifficultySelect, LockedCardExplainsAndStartsNothing)
{
    OpenFor(Country::Egypt);
    Screen().OnClickPlayButton(1);
    Step();
    EXPECT_TRUE(OpenPanelList::IsShown(PopupUIController::Instance));
    EXPECT_EQ(PopupUIController::Instance->_scriptText->text, "Clear Normal to unlock Expert.");
    EXPECT_FALSE(engine::Engine::Instance().IsLoadingScene());
    EXPECT_EQ(GameData::_playerStat->_selectedDifficulty, State::Normal);
}

TEST_F(DifficultySelect, OpenCardStoresTheChoiceAndLoadsThePlayScene)
{
    SetProgress(Country::Egypt, State::Expert);
    OpenFor(Country::Egypt);
    Tap(Card(1)._playButton);
    EXPECT_EQ(GameData::_playerStat->_selectedCountry, Country::Egypt);
    EXPECT_EQ(GameData::_playerStat->_selectedDifficulty, State::Expert);
    EXPECT_TRUE(OpenPanelList::IsShown(LoadingUIController::Instance));
    Step();
    EXPECT_EQ(engine::Engine::Instance().ActiveSceneName(), "InGameScene");
}

TEST_F(DifficultySelect, FlicksStayWithinTheThreeCards)
{
    SetProgress(Country::Egypt, State::AllClear);
    OpenFor(Country::Egypt);
    const glm::vec2 middle{270.0f, 250.0f};
    Swipe(middle, middle - glm::vec2(300.0f, 0.0f), 2);  // towards harder: already on Master
    StepSeconds(0.5);
    EXPECT_EQ(Screen()._selectedIndex, 2);
    Swipe(middle, middle + glm::vec2(300.0f, 0.0f), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Screen()._selectedIndex, 1);
    Swipe(middle, middle + glm::vec2(300.0f, 0.0f), 2);
    Swipe(middle, middle + glm::vec2(300.0f, 0.0f), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Screen()._selectedIndex, 0);
}

TEST_F(DifficultySelect, BackKeyClosesItAndBringsTheCountryBarBack)
{
    OpenFor(Country::Egypt);
    EXPECT_FALSE(MainUi()._swipeImage->activeSelf());
    Key(engine::Key::Escape);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_TRUE(MainUi()._swipeImage->activeSelf());
    EXPECT_FALSE(OpenPanelList::IsShown(PopupUIController::Instance));  // no quit question yet
    Key(engine::Key::Escape);
    EXPECT_TRUE(OpenPanelList::IsShown(PopupUIController::Instance));
}
