/*
 * Runs the difficulty screen inside the world scene and judges it by its widgets, the stored
 * selection, the log and the active scene. OpenFor goes the way a player does: a last game is set,
 * the world opens on that country, and the country's play button brings up the cards. Progress has
 * to be stored before that, so that the cards open with it. ReviewPrompt adds the question about a
 * store review, whose steps live in one stored string: first the mark, then the current version.
 * Tests that open the screen more than once call Restart between the openings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/core/application.h"
#include "engine/core/build_settings.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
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
    // The last game started was `lastGame` of the country; the world focuses that country again.
    void OpenFor(Country country, State lastGame = State::Normal)
    {
        Select(country, lastGame);
        ReturnToWorld();
        // Three seconds let the world's opening end, so the play button takes the tap; the second
        // after the tap lets the panel come in before a test reads positions or presses a card.
        StepSeconds(3.0);
        Tap(MainUi()._countryPlayButton);
        StepSeconds(1.0);
        // A failed ASSERT leaves only this helper, so the calling test still goes on.
        ASSERT_TRUE(OpenPanelList::IsShown(&Screen()));
    }
    static DifficultySelectUIController& Screen() { return *DifficultySelectUIController::Instance; }
    // Index 0 is Normal, 1 Expert and 2 Master; the index is not checked, so callers keep to 0 to
    // 2.
    static DifficultySelectItemController& Card(int i) { return *Screen()._difficultyItemUI[static_cast<size_t>(i)]; }
    static bool Locked(int i) { return Card(i)._lockedRibbon->activeSelf(); }
    static bool Cleared(int i) { return Card(i)._clearedRibbon->activeSelf(); }
    static PopupUIController& Popup() { return *PopupUIController::Instance; }
    // Turns true only when the play scene has become the active one, a frame after the press, so
    // tests step once before they ask.
    static bool GameStarted() { return engine::Engine::Instance().ActiveSceneName() == SceneNames::IN_GAME_SCENE; }
};

// The store page setting and an opener that cannot start, so a log line shows what reached it.
class ReviewPrompt : public DifficultySelect {
protected:
    void SetUp() override
    {
        DifficultySelect::SetUp();
        // PATH belongs to the whole process, so the old value is kept for TearDown. With a
        // directory that does not exist in its place no opener is found by name, and a Yes ends in
        // a log line instead of a browser.
        _oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", "/nonexistent", 1);
        // The space matters: were the address split there, the log would not hold it whole, and
        // the Yes row looks for the whole text.
        SetStoreUrl("https://example.com/store?id=brickmere world");
    }
    void TearDown() override
    {
        ::setenv("PATH", _oldPath.c_str(), 1);
        ::unsetenv(UrlVariable().c_str());
        // The platform is shared by the whole process; without this the tests after the iOS one
        // would run as on a phone.
        engine::Application::SetPlatform(engine::Application::RuntimePlatform::Desktop);
        DifficultySelect::TearDown();
    }
    static std::string UrlVariable()
    {
        // The engine derives the variable's name from the setting's key, so setting and unsetting
        // here always concern the same variable.
        return engine::BuildSettings::EnvironmentName(DifficultySelectUIController::STORE_REVIEW_URL_KEY);
    }
    static void SetStoreUrl(const std::string& url) { ::setenv(UrlVariable().c_str(), url.c_str(), 1); }

    // Opens Egypt (Normal and Expert open) after a last game of `lastGame` and presses the Normal card. The
    // board the game before saved is dropped, so no continue offer covers the screen.
    void PressNormalAfter(State lastGame)
    {
        GameData::ClearPrevData();
        SetProgress(Country::Egypt, State::Expert);
        OpenFor(Country::Egypt, lastGame);
        // lastGame decides whether this start counts towards the question: after Normal the press
        // repeats the last selection and does not count, after Expert it changes the selection and
        // does.
        Tap(Card(0)._playButton);
        Step();
    }

    std::string _oldPath;
};
}  // namespace

TEST_F(DifficultySelect, CardsFollowTheCountrysProgress)
{
    // One row per stage of progress; the card to play next is the selected one, and after AllClear
    // the selection stays on Master, the last card.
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
            // Progress names the difficulty to clear next, so a card is cleared when its own
            // value, i + 1, lies below it. For Master, which is 3, cards 0 and 1 give 1 < 3 and 2
            // < 3 and carry the ribbon, while card 2 gives 3 < 3 and does not.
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
    // SetUI fills the card again on the open screen, so Korea needs neither progress nor an
    // opening of its own.
    Card(0).SetUI(Country::Korea, State::Normal);
    EXPECT_EQ(Card(0)._rewardText[0]->text, "New mode: Korea Expert");
    EXPECT_FALSE(Card(0)._rewardText[2]->gameObject()->activeSelf());
}

TEST_F(DifficultySelect, LockedCardExplainsAndStartsNothing)
{
    OpenFor(Country::Egypt);
    // The handler is called directly, so the lock is checked in the handler itself and not only by
    // what a tap can reach.
    Screen().OnClickPlayButton(1);
    Step();
    EXPECT_TRUE(OpenPanelList::IsShown(PopupUIController::Instance));
    EXPECT_EQ(PopupUIController::Instance->_scriptText->text, "Clear Normal to unlock Expert.");
    EXPECT_FALSE(engine::Engine::Instance().IsLoadingScene());
    // OpenFor stored Normal as the last game; a refused press must leave that choice as it was.
    EXPECT_EQ(GameData::_playerStat->_selectedDifficulty, State::Normal);
}

TEST_F(DifficultySelect, OpenCardStoresTheChoiceAndLoadsThePlayScene)
{
    SetProgress(Country::Egypt, State::Expert);
    OpenFor(Country::Egypt);
    Tap(Card(1)._playButton);
    EXPECT_EQ(GameData::_playerStat->_selectedCountry, Country::Egypt);
    EXPECT_EQ(GameData::_playerStat->_selectedDifficulty, State::Expert);
    // The choice is stored and the loading panel shown within the press itself; the scene changes
    // only in the next frame, hence the Step after this check.
    EXPECT_TRUE(OpenPanelList::IsShown(LoadingUIController::Instance));
    Step();
    EXPECT_EQ(engine::Engine::Instance().ActiveSceneName(), "InGameScene");
}

TEST_F(DifficultySelect, FlicksStayWithinTheThreeCards)
{
    SetProgress(Country::Egypt, State::AllClear);
    // With everything cleared the screen opens on Master, index 2, so the first flick already
    // pushes against the end.
    OpenFor(Country::Egypt);
    const glm::vec2 middle{270.0f, 250.0f};
    Swipe(middle, middle - glm::vec2(300.0f, 0.0f), 2);  // towards harder: already on Master
    StepSeconds(0.5);
    EXPECT_EQ(Screen()._selectedIndex, 2);
    Swipe(middle, middle + glm::vec2(300.0f, 0.0f), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Screen()._selectedIndex, 1);
    // Two flicks follow each other without a pause, but only one card is left: the first goes from
    // 1 to 0 and the second is held at 0.
    Swipe(middle, middle + glm::vec2(300.0f, 0.0f), 2);
    Swipe(middle, middle + glm::vec2(300.0f, 0.0f), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Screen()._selectedIndex, 0);
}

// A wide window shows the chosen card's neighbours whole and leaves out the card beyond them; a phone keeps its
// strip, and a window with less room cuts the neighbours at its own edges as a phone does.
TEST_F(DifficultySelect, AWideWindowShowsTheNeighboursWholeAndNoHalfCard)
{
    // The canvas is 1334 units high, so a 1000x1000 window is 1334 units wide and a 540x960 one
    // 540 * 1334 / 960 = 750.4; there the strip fills the window. At 1280x720 the window would be
    // about 2372 units wide, but the strip stops at 1680.
    struct Case {
        glm::ivec2 screen;
        float swipeWidth;  // canvas units
        bool reachesBesideColumn;
    };
    for (const Case& c :
         {Case{{1280, 720}, 1680.0f, true}, Case{{1000, 1000}, 1334.0f, true}, Case{{540, 960}, 750.4f, false}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // The size is set before the screen opens, so that the layout is made for it.
        _platform.SetScreenSize(c.screen);
        OpenFor(Country::Egypt);
        const engine::RectTransform* area = Screen()._swipeArea;
        EXPECT_NEAR(area->sizeDelta.x, c.swipeWidth, 0.5f);
        EXPECT_EQ(area->reachesBesideColumn, c.reachesBesideColumn);
        const engine::Rect shown = area->ScreenRect();
        const auto rectOf = [](int i) {
            return Card(i).gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        };
        // Egypt stands at Normal here, so card 0 is the chosen one, card 1 its neighbour and card
        // 2 the one beyond.
        const engine::Rect chosen = rectOf(0), neighbour = rectOf(1), beyond = rectOf(2);
        EXPECT_NEAR(chosen.x + 0.5f * chosen.width, 0.5f * static_cast<float>(c.screen.x), 0.5f);
        // Only this window has room for whole neighbours; in the square one the strip also reaches
        // beside the column, yet the neighbour still runs over the window's edge as on the phone.
        if (c.screen.x == 1280) {
            EXPECT_GE(neighbour.x, shown.x);
            EXPECT_LE(neighbour.x + neighbour.width, std::min(shown.x + shown.width, 1280.0f)) << "whole";
            EXPECT_GE(beyond.x, shown.x + shown.width) << "the card after it is not shown in part";
        } else {
            EXPECT_GT(neighbour.x + neighbour.width, static_cast<float>(c.screen.x)) << "cut at the window's edge";
        }
        Restart();
    }
}

// Beside the column the neighbour's button takes its press and the strip its swipe.
TEST_F(DifficultySelect, AWideWindowsNeighbourAndStripAnswerBesideTheColumn)
{
    _platform.SetScreenSize({1280, 720});
    OpenFor(Country::Egypt);
    Tap(Card(1)._playButton);  // at x = 1000 or so, right of the column's edge at 842
    Step();
    EXPECT_TRUE(OpenPanelList::IsShown(PopupUIController::Instance)) << "Expert is locked and says why";
    Restart();

    SetProgress(Country::Egypt, State::Expert);
    OpenFor(Country::Egypt);
    ASSERT_EQ(Screen()._selectedIndex, 1);
    // 1680 units are about 907 pixels in this window, so the strip ends near x = 1093. A swipe
    // that starts at 960 therefore begins right of the column but still on the strip.
    const glm::vec2 beside{960.0f, 250.0f};
    Swipe(beside, beside + glm::vec2(280.0f, 0.0f), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Screen()._selectedIndex, 0);
}

// Each press of the back key closes one layer: the first only this screen, the second, now on the
// bare world, brings the quit question.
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

// The rows are one story and their order counts: a row with nullptr goes on from the string the
// row before left, which outlasts Restart. A qualifying start turns an empty or older value into
// the mark, the next one asks and stores the version, and from then on nothing is asked until the
// version changes.
TEST_F(ReviewPrompt, OnceAVersionAfterTwoQualifyingStarts)
{
    enum class Answer { None, No, Yes };
    struct Case {
        const char* what;
        const char* storedBefore;  // nullptr: as the row above left it
        State lastGame;
        bool prompts;
        Answer answer;
        const char* storedAfter;
        bool plays;
    };
    // The rows hold pointers into this string, so it has to live as long as the table does.
    const std::string version = engine::Application::version();
    const Case cases[] = {
        {"fresh install on Egypt Normal", "", State::Normal, false, Answer::None, "", true},
        {"first start from another selection", nullptr, State::Expert, false, Answer::None, "Review", true},
        {"next start asks; No plays", nullptr, State::Expert, true, Answer::No, version.c_str(), true},
        {"same version never asks again", nullptr, State::Expert, false, Answer::None, version.c_str(), true},
        {"Egypt Normal leaves a new version alone", "0.9.0", State::Normal, false, Answer::None, "0.9.0", true},
        {"a new version marks first", nullptr, State::Expert, false, Answer::None, "Review", true},
        {"then asks; Yes opens the store", nullptr, State::Expert, true, Answer::Yes, version.c_str(), false},
        {"and never again", nullptr, State::Expert, false, Answer::None, version.c_str(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.storedBefore) GameData::SetReviewVersionString(c.storedBefore);
        // The log is emptied for each row, or the store line of an earlier Yes would count for the
        // rows after it.
        engine::Log::Clear();
        PressNormalAfter(c.lastGame);
        ASSERT_EQ(OpenPanelList::IsShown(&Popup()), c.prompts);
        if (c.prompts) {
            EXPECT_EQ(Popup()._titleText->text, "Enjoying the game?");
            // The question holds the start back; the answer decides whether it goes on.
            EXPECT_FALSE(GameStarted());
            StepSeconds(0.5);
            Tap(c.answer == Answer::Yes ? Popup()._okButton : Popup()._cancelButton);
            Step();
        }
        // No and Yes both store the version, so either answer ends the asking; only Yes also gives
        // up the start.
        EXPECT_EQ(GameData::GetReviewVersionString(), c.storedAfter);
        EXPECT_EQ(GameStarted(), c.plays);
        const bool opened = engine::Log::Contains("https://example.com/store?id=brickmere world not opened");
        EXPECT_EQ(opened, c.answer == Answer::Yes);  // the whole address reached the opener
        if (c.plays) {
            EXPECT_EQ(GameData::_playerStat->_selectedCountry, Country::Egypt);
            EXPECT_EQ(GameData::_playerStat->_selectedDifficulty, State::Normal);
        }
        Restart();
    }
}

TEST_F(ReviewPrompt, WithoutAStorePageYesOnlyLogs)
{
    SetStoreUrl("");
    // The mark stands for one counted start, so the next qualifying press asks at once.
    GameData::SetReviewVersionString(DifficultySelectUIController::REVIEW_MARK);
    PressNormalAfter(State::Expert);
    ASSERT_TRUE(OpenPanelList::IsShown(&Popup()));
    StepSeconds(0.5);
    Tap(Popup()._okButton);
    Step();
    EXPECT_TRUE(engine::Log::Contains("no address in the setting StoreReviewUrl"));
    // This line would come from the opener, so its absence shows that the opener was not tried
    // without an address.
    EXPECT_FALSE(engine::Log::Contains("cannot start"));
    EXPECT_FALSE(GameStarted());
}

// On iOS the start that would ask shows no popup and loads nothing, but it uses up the press. The
// version is stored by then, so the second press finds nothing to ask and plays.
TEST_F(ReviewPrompt, OnIosTheAskingStartOnlyStoresTheVersion)
{
    engine::Application::SetPlatform(engine::Application::RuntimePlatform::IPhonePlayer);
    GameData::SetReviewVersionString(DifficultySelectUIController::REVIEW_MARK);
    PressNormalAfter(State::Expert);
    EXPECT_FALSE(OpenPanelList::IsShown(&Popup()));
    EXPECT_FALSE(GameStarted());
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_EQ(GameData::GetReviewVersionString(), engine::Application::version());
    Tap(Card(0)._playButton);  // the next press plays
    Step();
    EXPECT_TRUE(GameStarted());
}

// A value that is neither the mark nor the current version counts as no start yet: it is replaced
// by the mark and the game plays. Only values that do not read as a version are logged, so an
// older version passes silently. The mark with a space shows that the comparison is exact.
TEST_F(ReviewPrompt, AnOddStoredValueStartsTheStepsOver)
{
    struct Case {
        const char* what;
        std::string stored;
        bool logs;
    };
    const Case cases[] = {
        {"garbage", "not a version at all", true},   {"very long", std::string(100000, '7') + ".", true},
        {"invalid UTF-8", "\xff\xfe\xc3\x28", true}, {"the mark with a space", "Review ", true},
        {"an older version", "0.9.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData::SetReviewVersionString(c.stored);
        engine::Log::Clear();
        PressNormalAfter(State::Expert);
        EXPECT_FALSE(OpenPanelList::IsShown(&Popup()));
        EXPECT_TRUE(GameStarted());
        // Compared without printing: one of them is 100000 characters long.
        EXPECT_TRUE(GameData::GetReviewVersionString() == DifficultySelectUIController::REVIEW_MARK);
        EXPECT_EQ(engine::Log::Contains("stored review version"), c.logs);
        Restart();
    }
}
