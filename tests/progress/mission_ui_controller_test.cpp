/*
 * Drives the mission screen as a player would and checks what it draws, stores, plays and logs.
 * Tests write three mission slots with Store, open the scene and the screen, tap buttons and step
 * time, then compare the rows with the stored keys. Claims and discards share one end state, which
 * ExpectEmptied checks in both places. The clock is fixed to a start and runs on as frames are
 * stepped, so countdown texts can be compared exactly. The refill tests swap the ad SDK, and the
 * last test opens the same screen from the world scene.
 */
#include "progress/mission_ui_controller.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "ads/admob_manager.h"
#include "data/game_data.h"
#include "data/utility.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/ad_sdk.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/services/system_language.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"
#include "play_ui/play_ui_scene.h"
#include "progress/game_manager.h"
#include "progress/item_count_ui_controller.h"
#include "progress/mission_item_ui_controller.h"
#include "ui/android_back_button_manager.h"
#include "ui/label_fitter.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "ui/sprite_change_controller.h"
#include "world/world_scene_test_base.h"

using Mission = Enums::MissionType;
using Item = Enums::ItemType;
using engine::DateTime;

namespace {
// Expected times are worked out from this one moment: a slot emptied at 10:00:00 becomes due at
// 22:00:00 on the same day.
const DateTime START(2026, 12, 23, 10, 0, 0);
constexpr int64_t TWELVE_HOURS = 12 * 3600;

// The tests fill this by position, so the order of the fields matters: type, two parameters,
// progress, maximum, item, count. Moving a field would change the meaning of the braces in the
// tests, mostly without a compile error.
struct Slot {
    Mission type = Mission::None;
    int32_t param0 = 0;
    int32_t param1 = 0;
    int32_t progress = 0;
    int32_t maximum = 1;
    int32_t item = 0;  // as stored: may be no item at all
    int32_t count = 1;
};

// Does not touch the refresh time. A test that stores an empty slot sets that time separately, or
// the check that runs each second may refill the slot.
void Store(int32_t i, const Slot& s)
{
    GameData::SetMissionType(i, s.type);
    GameData::SetMissionParam(i, 0, s.param0);
    GameData::SetMissionParam(i, 1, s.param1);
    GameData::SetMissionProgress(i, s.progress);
    GameData::SetMaxMissionProgress(i, s.maximum);
    // Written as a bare integer under its key, which lets a test store a number that is no item,
    // such as 7.
    engine::PlayerPrefs::SetInt("MissionRewardItemType" + std::to_string(i), s.item);
    GameData::SetMissionRewardCount(i, s.count);
}

// Takes all four counts at once, so that comparing two arrays shows both that the right item
// changed and that the other three did not.
std::array<int32_t, 4> ItemCounts()
{
    std::array<int32_t, 4> counts{};
    for (int32_t t = 0; t < 4; ++t) counts[static_cast<size_t>(t)] = GameData::GetItemCount(static_cast<Item>(t));
    return counts;
}

// The video's overlay, reduced to its close button.
class Overlay : public engine::HouseAdSdk::Presenter {
public:
    void Open(const engine::HouseAdSdk::ShownAd&, std::function<void()> closeButton) override
    {
        // The callback is kept after the overlay is closed, as Close does nothing here. The test
        // presses the button by calling it.
        close = std::move(closeButton);
    }
    void Refresh(const engine::HouseAdSdk::ShownAd&) override {}
    void Close() override {}
    std::function<void()> close;
};

// A null pointer reads as not shown. A check that a widget is visible then fails instead of
// crashing, while a check that it is hidden also passes when the widget does not exist.
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
bool Shown(const engine::Component* widget) { return widget && Shown(widget->gameObject()); }

// A returning player in the play scene with three stored missions, the clock fixed.
class MissionScreen : public PlayUiTest {
protected:
    void SetUp() override
    {
        PlayUiTest::SetUp();
        // Set after the base fixture is ready and before the slots are stored, so that the scene
        // opened later already reads the fixed time.
        engine::Clock::SetFixedStart(START);
        GameData::SetIsFirstMissionClear();
        // Three different states to work with: slot 0 is complete with 6 of 5, while slots 1 and 2
        // are open with 0 of 1. The rewards differ too, so a mix-up between rows shows.
        Store(0, {Mission::ConstructTier, 6, 0, 6, 5, static_cast<int32_t>(Item::Cleaner), 2});
        Store(1, {Mission::PlayOneTime, 0, 0, 0, 1, static_cast<int32_t>(Item::Undo), 3});
        Store(2, {Mission::Share, 0, 0, 0, 1, static_cast<int32_t>(Item::TierUp), 1});
    }
    void TearDown() override
    {
        PlayUiTest::TearDown();
        // The presenter, the ad SDK and the clock are static and would carry over into the next
        // test. They are reset after the scene has been taken down.
        engine::HouseAdSdk::SetPresenter(nullptr);
        engine::AdSdk::SetInstance(nullptr);
        engine::Clock::SetFixedStart(std::nullopt);
    }

    // The play scene, and the screen opened from the HUD's mission button.
    void OpenFromHud()
    {
        Open();
        Tap(Hud()._missionButton);
        StepSeconds(0.5);
        // If this fails it ends the helper but not the test that called it, so later failures in
        // the same test may only follow from this one.
        ASSERT_TRUE(Screen().isOpen());
    }
    // The rewarded video on the desktop SDK in a mode, loaded and ready before the screen asks for it.
    void UseAds(engine::HouseAdSdk::Mode mode)
    {
        // The SDK has to be in place before the ad manager is asked for, and the two seconds give
        // the video time to load. Tests therefore call this before they open the screen.
        engine::AdSdk::SetInstance(std::make_unique<engine::HouseAdSdk>(mode));
        AdmobManager::GetSharedInstance();
        StepSeconds(2.0);
    }

    // Presses a row's button at a whole second, so that the times it stores are known to the second.
    void PressAt(const engine::Component* button, const DateTime& when)
    {
        // Opening the scene has used up some time, so the clock is set back to a known moment just
        // before the tap. Otherwise the stored refresh time would include those extra frames.
        engine::Clock::SetFixedStart(when);
        Tap(button);
    }

    // Dereferences the screen without a check, so the play scene must be open before this, Row or
    // anything built on them is used.
    static MissionUIController& Screen() { return *MissionUIController::Instance; }
    static MissionItemUIController& Row(int32_t i) { return *Screen()._missionItem[static_cast<size_t>(i)]; }
    static std::string Pref(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
    // A missing key reads as -1, so it cannot pass for a stored progress of 0.
    static int32_t IntPref(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -1); }

    // The stored slot and its row after a claim or a discard at `when`.
    static void ExpectEmptied(int32_t i, const DateTime& when)
    {
        const std::string n = std::to_string(i);
        // These checks read the stored keys and not GameData, so they prove that the change
        // reached the store under the right slot number.
        EXPECT_EQ(IntPref("MissionType" + n), static_cast<int32_t>(Mission::None));
        EXPECT_EQ(IntPref("MissionProgress" + n), 0);
        // An empty slot is kept as 0 of 100, which cannot be taken for a finished mission the way
        // 0 of 0 could.
        EXPECT_EQ(IntPref("MaxMissionProgress" + n), 100);
        // The wait counts from the press. For a press at 10:03:00 the stored time must be
        // 22:03:00.
        EXPECT_EQ(Pref("MissionRefreshTime" + n), Utility::DateTimeToString(when.AddSeconds(TWELVE_HOURS)));
        MissionItemUIController& row = Row(i);
        EXPECT_TRUE(Shown(row._refillObj));
        EXPECT_TRUE(Shown(row._remainTimeObj));
        EXPECT_FALSE(Shown(row._missionObj));
        EXPECT_FALSE(Shown(row._rewardObj));
        EXPECT_FALSE(Shown(row._collectRewardButton));
        EXPECT_FALSE(Shown(row._removeMissionButton));
        EXPECT_EQ(row._clearCheckImage->_spriteIndex, MissionItemUIController::CLEAR_CHECK_OPEN);
    }
};
}  // namespace

TEST_F(MissionScreen, RowsShowTheirSlotsInProgressCompleteAndEmpty)
{
    Store(1, {Mission::ConstructTier, 7, 0, 2, 5, static_cast<int32_t>(Item::ClearLowTier), 3});
    Store(2, {Mission::None, 0, 0, 0, 100, 0, 0});
    // The wait is 10800 + 1500 + 7 = 12307 seconds, which the third row has to show as 03:25:07.
    GameData::SetMissionRefreshTime(2, START.AddSeconds(3 * 3600 + 25 * 60 + 7));
    OpenFromHud();
    // Opening the screen let time pass, so the clock is put back and row 2 is drawn again; its
    // countdown then starts from exactly START.
    engine::Clock::SetFixedStart(START);
    Screen().SetMissionInfo(2);

    MissionItemUIController& complete = Row(0);  // 6 of 5 is still complete
    EXPECT_EQ(complete._clearCheckImage->_spriteIndex, MissionItemUIController::CLEAR_CHECK_COMPLETE);
    EXPECT_FALSE(Shown(complete._missionObj));
    EXPECT_TRUE(Shown(complete._rewardObj));
    EXPECT_EQ(complete._rewardIconImage->_spriteIndex, static_cast<int32_t>(Item::Cleaner));
    EXPECT_EQ(complete._rewardCountText->text, "x 2");
    EXPECT_TRUE(Shown(complete._collectRewardButton));
    EXPECT_FALSE(Shown(complete._removeMissionButton));
    EXPECT_FALSE(Shown(complete._refillObj));

    MissionItemUIController& progress = Row(1);
    EXPECT_EQ(progress._clearCheckImage->_spriteIndex, MissionItemUIController::CLEAR_CHECK_OPEN);
    EXPECT_TRUE(Shown(progress._missionObj));
    EXPECT_EQ(progress._missionNameText->text, "Master Builder");
    EXPECT_EQ(progress._missionContentsText->text, "Build a Level 7 building 5 times");
    EXPECT_EQ(progress._progressText->text, "2/5");
    // The gauge is filled by moving its right anchor: 2 of 5 gives 0.4 of the width.
    EXPECT_FLOAT_EQ(progress._progressGaugeImage->gameObject()->GetComponent<engine::RectTransform>()->anchorMax.x,
                    0.4f);
    EXPECT_EQ(progress._rewardIconImage->_spriteIndex, static_cast<int32_t>(Item::ClearLowTier));
    EXPECT_EQ(progress._rewardCountText->text, "x 3");
    EXPECT_TRUE(Shown(progress._removeMissionButton));
    EXPECT_FALSE(Shown(progress._collectRewardButton));
    EXPECT_FALSE(Shown(progress._refillObj));
    EXPECT_FALSE(Shown(progress._remainTimeObj));

    MissionItemUIController& empty = Row(2);
    EXPECT_TRUE(Shown(empty._refillObj));
    EXPECT_FALSE(Shown(empty._missionObj));
    EXPECT_EQ(empty._remainTimeText->text, "03:25:07");
}

TEST_F(MissionScreen, MissionTextsFillInTheirCountryTierAndDifficulty)
{
    LocalizationManager* text = LocalizationManager::GetSharedInstance();
    struct Case {
        Mission type;
        int32_t p0, p1, maximum;
        std::string expected;
    };
    // Names of countries, buildings and difficulties are looked up, so the table checks how the
    // sentences are put together and not how those names are spelled.
    const std::string korea = text->GetLocalizedString("Country_7");
    const Case cases[] = {
        {Mission::TierInCountry, 7, 7, 1, korea + ": reach Level 7 (" + text->GetLocalizedString("Bdg_Korea_07") + ")"},
        {Mission::PlayInCountry, 1, 2, 1,
         text->GetLocalizedString("Country_1") + ": play a game on " + text->GetLocalizedString("Difficulty_Expert")},
        {Mission::PlayOneTime, 3, 0, 1, text->GetLocalizedString("Country_3") + ": finish a game"},
        {Mission::ConstructTier, 9, 0, 10, "Build a Level 9 building 10 times"},
        {Mission::Share, 0, 0, 1, "Share a screenshot of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(MissionItemUIController::MissionContents(c.type, c.p0, c.p1, c.maximum), c.expected);
    }
    // The expected text above uses the same lookup as the code under test, so a missing name would
    // be empty on both sides and still match. This line rules that out.
    EXPECT_NE(text->GetLocalizedString("Bdg_Korea_07"), "");
    // A kind with no text of its own leaves the label as it was.
    EXPECT_EQ(MissionItemUIController::MissionContents(Mission::Adballoon, 0, 0, 1), std::nullopt);
}

// Every mission title in every language fits its box at one size per screen: a two-word title wraps onto two
// lines rather than shrink the rows (Russian), a one-word title keeps one line, and English keeps one line at the
// body size. The six kinds are shown three at a time.
TEST_F(MissionScreen, MissionTitlesShareOneReadableSizeAndFitInEveryLanguage)
{
    using L = engine::SystemLanguage;
    // The smallest font size allowed for the titles, per language. English is also held to exactly
    // 34 further down.
    const struct {
        int32_t language;
        float atLeast;
    } languages[] = {{L::English, 34.0f},  {L::German, 24.0f},           {L::Russian, 28.0f}, {L::Spanish, 24.0f},
                     {L::French, 24.0f},   {L::Portuguese, 24.0f},       {L::Thai, 24.0f},    {L::Korean, 24.0f},
                     {L::Japanese, 24.0f}, {L::ChineseSimplified, 24.0f}};
    const std::array<std::array<Mission, 3>, 2> screens = {
        {{Mission::TierInCountry, Mission::PlayOneTime, Mission::Adballoon},
         {Mission::PlayInCountry, Mission::ConstructTier, Mission::Share}}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        // Loaded before the screen opens, because the labels take their text from the loaded
        // language when the rows are drawn.
        LocalizationManager::GetSharedInstance()->LoadScript(l.language);
        for (const auto& kinds : screens) {
            for (int32_t i = 0; i < 3; ++i) Store(i, {kinds[static_cast<size_t>(i)], 1, 1, 0, 5, 0, 1});
            OpenFromHud();
            const engine::Label* first = Row(0)._missionNameText;
            for (int32_t i = 0; i < 3; ++i) {
                const engine::Label* name = Row(i)._missionNameText;
                SCOPED_TRACE(name->text);
                const engine::Rect box = name->gameObject()->GetComponent<engine::RectTransform>()->rect();
                const int lines = LabelFitter::EstimateLines(name->text, name->fontSize, box.width);
                // The estimated lines times the font size and the line height give the height of
                // the text, which must not exceed the box.
                EXPECT_LE(static_cast<float>(lines) * name->fontSize * LabelFitter::LINE_HEIGHT, box.height);
                // Lines wrap between words, so a single word wider than the box would stick out
                // however many lines there are.
                EXPECT_LE(LabelFitter::EstimateWidestWord(name->text, name->fontSize), box.width);
                if (name->text.find(' ') == std::string::npos || l.language == L::English) {
                    EXPECT_EQ(lines, 1);
                }
                // The rows must agree on one size, so a long title shrinks its neighbours as well
                // instead of looking different from them.
                EXPECT_EQ(name->fontSize, first->fontSize);
            }
            EXPECT_GE(first->fontSize, l.atLeast);
            if (l.language == L::English) {
                EXPECT_EQ(first->fontSize, 34.0f);
            }
            // The screen is closed before the next three kinds are stored, so the next round opens
            // it anew and draws all rows from the new slots.
            Tap(Screen()._okButton);
            StepSeconds(0.5);
        }
    }
}

// Needs no scene, as the text is worked out from the two times passed in. Times already past stop
// at zero, so -30 gives 00:00:00. Whole days are dropped: 25 hours and 61 seconds leave 01:01:01.
TEST(MissionCountdown, HoursMinutesSecondsOfTheDay)
{
    struct Case {
        int64_t seconds;
        const char* text;
    };
    for (const Case c : {Case{TWELVE_HOURS, "12:00:00"}, Case{TWELVE_HOURS - 1, "11:59:59"}, Case{59, "00:00:59"},
                         Case{0, "00:00:00"}, Case{-30, "00:00:00"}, Case{25 * 3600 + 61, "01:01:01"}}) {
        EXPECT_EQ(MissionItemUIController::RemainTimeText(START.AddSeconds(c.seconds), START), c.text) << c.seconds;
    }
}

TEST_F(MissionScreen, ClaimGrantsTheRewardOnceSavesAndStartsTheTwelveHourWait)
{
    OpenFromHud();
    const std::array<int32_t, 4> before = ItemCounts();
    // Cleared after the screen has opened, so that the sound counted below can only come from the
    // claim.
    engine::AudioLog::Clear();
    PressAt(Row(0)._collectRewardButton, START);

    std::array<int32_t, 4> after = before;
    // Slot 0 rewards two Cleaners, so this one entry grows by 2 and the comparison of the whole
    // array catches any other change.
    after[static_cast<size_t>(Item::Cleaner)] += 2;
    EXPECT_EQ(ItemCounts(), after);
    EXPECT_EQ(EffectCount("Sounds/SFX/mission_getitem"), 1);
    EXPECT_EQ(Hud()._itemCountText[static_cast<size_t>(Item::Cleaner)]->text, std::to_string(after[1]));
    ASSERT_NE(ItemCountUIController::Instance, nullptr);
    EXPECT_TRUE(OpenPanelList::IsShown(ItemCountUIController::Instance));
    ExpectEmptied(0, START);
    EXPECT_EQ(Row(0)._remainTimeText->text, "12:00:00");
    // The other slots are untouched; the badge counts the two missions left.
    EXPECT_EQ(IntPref("MissionType1"), static_cast<int32_t>(Mission::PlayOneTime));
    EXPECT_EQ(Hud()._notiCountText->text, "2");

    StepSeconds(1.0);
    // One stepped second takes one second off the label, which shows that the row keeps counting
    // without being opened again.
    EXPECT_EQ(Row(0)._remainTimeText->text, "11:59:59");
    // Nothing is left to claim: another second, another frame, the same counts.
    EXPECT_FALSE(Shown(Row(0)._collectRewardButton));
    StepSeconds(1.0);
    EXPECT_EQ(ItemCounts(), after);
}

TEST_F(MissionScreen, DiscardGrantsNothingAndStartsTheSameWait)
{
    OpenFromHud();
    const DateTime pressed = START.AddSeconds(3 * 60);  // the wait starts at the press
    const std::array<int32_t, 4> before = ItemCounts();
    engine::AudioLog::Clear();
    // Slot 1 is still at 0 of 1, so its row offers the remove button where a finished one offers
    // the reward.
    PressAt(Row(1)._removeMissionButton, pressed);

    EXPECT_EQ(ItemCounts(), before);
    // A discard plays the same sound as a claim, so the sound alone does not tell the two apart;
    // the item counts above do.
    EXPECT_EQ(EffectCount("Sounds/SFX/mission_getitem"), 1);
    ExpectEmptied(1, pressed);
    EXPECT_EQ(Row(1)._remainTimeText->text, "12:00:00");
}

TEST_F(MissionScreen, AnEmptySlotIsRefilledTwelveHoursAfterItsClaimAndTheOpenScreenShowsIt)
{
    OpenFromHud();
    PressAt(Row(0)._collectRewardButton, START);
    ExpectEmptied(0, START);

    // The clock moved on to a minute before the refresh time: still waiting.
    engine::Clock::SetFixedStart(START.AddSeconds(TWELVE_HOURS - 60));
    StepSeconds(2.2);  // the label is rewritten every 0.1 s
    EXPECT_EQ(GameData::GetMissionType(0), Mission::None);
    // Sixty seconds were left when the clock was set, and the 2.2 seconds stepped since bring the
    // label to 58.
    EXPECT_EQ(Row(0)._remainTimeText->text, "00:00:58");

    // One second past the refresh time, so the next check finds the slot due. Stepping 1.1 seconds
    // makes sure that a check falls into it.
    engine::Clock::SetFixedStart(START.AddSeconds(TWELVE_HOURS + 1));
    StepSeconds(1.1);  // the mission check runs every second
    const Mission refilled = GameData::GetMissionType(0);
    EXPECT_NE(refilled, Mission::None);
    // Slots 1 and 2 hold PlayOneTime and Share, so the new one is of another kind.
    EXPECT_NE(refilled, Mission::PlayOneTime);
    EXPECT_NE(refilled, Mission::Share);
    EXPECT_EQ(GameData::GetMissionProgress(0), 0);
    EXPECT_TRUE(Shown(Row(0)._missionObj));
    EXPECT_TRUE(Shown(Row(0)._removeMissionButton));
    EXPECT_FALSE(Shown(Row(0)._refillObj));
    // The badge had dropped to 2 with the claim and counts the new mission again.
    EXPECT_EQ(Hud()._notiCountText->text, "3");
}

TEST_F(MissionScreen, TheRefillVideoGivesANewMissionAndKeepsTheRefreshTime)
{
    Store(2, {Mission::None, 0, 0, 0, 100, 0, 0});
    GameData::SetMissionRefreshTime(2, START.AddSeconds(5 * 3600));
    // Kept as the stored text, so that the comparison after the video notices any rewrite of the
    // time.
    const std::string refresh = Pref("MissionRefreshTime2");
    UseAds(engine::HouseAdSdk::Mode::Instant);
    OpenFromHud();
    engine::AudioLog::Clear();
    const std::array<int32_t, 4> items = ItemCounts();

    Tap(Row(2)._refillButton);
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 1);
    StepSeconds(2.0);                // the reward comes 0.5 s after the video's end
    EXPECT_EQ(ItemCounts(), items);  // the video pays with a mission, not items
    EXPECT_NE(GameData::GetMissionType(2), Mission::None);
    // The video fills the slot early but does not touch the time: it still says 15:00:00, five
    // hours after START.
    EXPECT_EQ(Pref("MissionRefreshTime2"), refresh);
    EXPECT_EQ(GameData::GetMissionProgress(2), 0);
    EXPECT_TRUE(Shown(Row(2)._missionObj));
    EXPECT_FALSE(Shown(Row(2)._refillObj));
    EXPECT_EQ(EffectCount("Sounds/SFX/mission_getitem"), 1);
    // The showing is logged once, with the refill named as its reason.
    EXPECT_EQ(EventCount("ad_show", "ad_type", "mission_refill"), 1);
    // The overlay that covered the screen during the video must be gone, and a refill that worked
    // brings up no popup.
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_FALSE(OpenPanelList::IsShown(PopupUIController::Instance));

    // A later discard sets a refresh time of its own.
    const DateTime pressed = START.AddSeconds(60);
    PressAt(Row(2)._removeMissionButton, pressed);
    // The wait now runs from 10:01:00 to 22:01:00; the 15:00:00 left over from before the video is
    // replaced.
    ExpectEmptied(2, pressed);
}

TEST_F(MissionScreen, AVideoThatCannotBeShownLeavesTheSlotEmptyAndSaysSo)
{
    Store(2, {Mission::None, 0, 0, 0, 100, 0, 0});
    GameData::SetMissionRefreshTime(2, START.AddSeconds(5 * 3600));
    // In this mode the SDK has no video to give, so the tap has to end in an error popup with the
    // slot still empty.
    UseAds(engine::HouseAdSdk::Mode::NoFill);
    OpenFromHud();

    Tap(Row(2)._refillButton);
    StepSeconds(1.0);
    EXPECT_EQ(GameData::GetMissionType(2), Mission::None);
    EXPECT_TRUE(Shown(Row(2)._refillObj));
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    ASSERT_TRUE(OpenPanelList::IsShown(PopupUIController::Instance));
    EXPECT_EQ(PopupUIController::Instance->_titleText->text,
              LocalizationManager::GetSharedInstance()->GetLocalizedString("Pop_Error_Title"));
    // A video that was not shown must not be counted as shown.
    EXPECT_EQ(EventCount("ad_show"), 0);
}

TEST_F(MissionScreen, AVideoClosedBeforeItsEndOnlyClosesTheLoadingOverlay)
{
    Store(2, {Mission::None, 0, 0, 0, 100, 0, 0});
    GameData::SetMissionRefreshTime(2, START.AddSeconds(5 * 3600));
    UseAds(engine::HouseAdSdk::Mode::House);
    auto overlay = std::make_shared<Overlay>();
    // Has to be set before the tap, because the SDK hands the close callback to the presenter when
    // the video opens.
    engine::HouseAdSdk::SetPresenter(overlay);
    OpenFromHud();

    Tap(Row(2)._refillButton);
    StepSeconds(3.0);  // the video plays
    // The loading overlay stays up for as long as the video runs, so closing the video has to take
    // it down too.
    EXPECT_TRUE(OpenPanelList::IsShown(LoadingUIController::Instance));
    // Calling an empty std::function throws, so the test stops here if the video did not open.
    ASSERT_TRUE(overlay->close);
    overlay->close();  // the player closes it long before its end
    StepSeconds(1.0);
    EXPECT_EQ(GameData::GetMissionType(2), Mission::None);
    EXPECT_TRUE(Shown(Row(2)._refillObj));
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    // Closing early is the player's choice and not an error: no mission is given and no popup
    // appears.
    EXPECT_FALSE(OpenPanelList::IsShown(PopupUIController::Instance));
    EXPECT_EQ(EventCount("ad_show"), 0);
    // The screen is still open under it.
    EXPECT_TRUE(Screen().isOpen());
}

TEST_F(MissionScreen, AStoredRewardThatIsNoItemGrantsNothingButStillEmptiesTheSlot)
{
    // Items are numbered 0 to 3, so 7 is none of them. The mission itself is complete with 1 of 1,
    // which makes the reward button available.
    Store(0, {Mission::Share, 0, 0, 1, 1, 7, 2});
    OpenFromHud();
    EXPECT_FALSE(Shown(Row(0)._rewardIconImage));  // no other item's picture
    const std::array<int32_t, 4> before = ItemCounts();
    PressAt(Row(0)._collectRewardButton, START);

    EXPECT_EQ(ItemCounts(), before);
    EXPECT_TRUE(engine::Log::Contains("Mission slot 0 rewards item 7, which does not exist: nothing is granted"));
    ASSERT_NE(ItemCountUIController::Instance, nullptr);
    // The item panel opens as it does for a valid reward, and the slot goes into its twelve-hour
    // wait just the same.
    EXPECT_TRUE(OpenPanelList::IsShown(ItemCountUIController::Instance));
    ExpectEmptied(0, START);
}

TEST_F(MissionScreen, OddStoredSlotsDrawWithoutACrash)
{
    Store(1, {Mission::PlayInCountry, 2, 9, 0, 1, 0, 1});   // no such difficulty
    Store(2, {Mission::TierInCountry, -3, 5, 0, 1, 0, 1});  // no such country
    // The scene is opened while slot 0 still holds a valid mission; the odd values follow
    // afterwards. No time is stepped between them and the checks, so the manager cannot refill the
    // slot before its row has been looked at.
    Open();
    // A kind the game does not know reads as an empty slot, one never counted (0 of 0) included; a date that
    // cannot be read is long past.
    engine::PlayerPrefs::SetInt("MissionType0", 42);
    engine::PlayerPrefs::SetString("MissionRefreshTime0", "tomorrow-ish");
    engine::PlayerPrefs::DeleteKey("MissionProgress0");
    engine::PlayerPrefs::DeleteKey("MaxMissionProgress0");
    Screen().SetOnUI();

    EXPECT_TRUE(Shown(Row(0)._refillObj));
    EXPECT_FALSE(Shown(Row(0)._collectRewardButton));
    EXPECT_EQ(Row(0)._remainTimeText->text, "00:00:00");
    // The unknown difficulty is logged, and the row is drawn all the same.
    EXPECT_TRUE(engine::Log::Contains("Mission difficulty 9 has no name"));
    EXPECT_TRUE(Shown(Row(1)._missionObj));
    EXPECT_TRUE(Shown(Row(2)._missionObj));
    EXPECT_EQ(Row(2)._progressText->text, "0/1");
    // The next check gives slot 0 a mission, drawn at once.
    StepSeconds(1.1);
    // The unreadable date counts as past, so the slot is already due and the first check fills it.
    EXPECT_NE(GameData::GetMissionType(0), Mission::None);
    EXPECT_TRUE(Shown(Row(0)._missionObj));
}

TEST_F(MissionScreen, TheInfoButtonsToggleTheExplanationAndOkOrBackCloses)
{
    OpenFromHud();
    EXPECT_FALSE(Shown(Screen()._missionInfoObj));
    Tap(Screen()._infoButton);
    EXPECT_TRUE(Shown(Screen()._missionInfoObj));
    Tap(Screen()._missionInfoButton);
    EXPECT_FALSE(Shown(Screen()._missionInfoObj));

    // Counted while the screen is open. Closing it must take away exactly the one entry it added,
    // or a later press of the back button would reach a screen that is no longer there.
    const size_t entries = AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size();
    Tap(Screen()._okButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Screen().isOpen());
    EXPECT_EQ(AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size(), entries - 1);

    Tap(Hud()._missionButton);
    StepSeconds(0.5);
    ASSERT_TRUE(Screen().isOpen());
    // Escape takes the part of the back button and must close the screen just as OK does.
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(Screen().isOpen());
}

namespace {
// Adds nothing to the world fixture but the reset of the clock, which the test sets itself once
// the base set-up is done.
class WorldMissionScreen : public WorldSceneTest {
protected:
    void TearDown() override
    {
        WorldSceneTest::TearDown();
        engine::Clock::SetFixedStart(std::nullopt);
    }
};
}  // namespace

TEST_F(WorldMissionScreen, TheWorldsMissionButtonOpensTheScreenAndAClaimRefreshesItsBadge)
{
    // Clock, flag and slots are all set before the world is entered, so its badge is first drawn
    // from these values.
    engine::Clock::SetFixedStart(START);
    GameData::SetIsFirstMissionClear();
    Store(0, {Mission::PlayOneTime, 0, 0, 1, 1, static_cast<int32_t>(Item::TierUp), 1});
    Store(1, {Mission::Share, 0, 0, 0, 1, static_cast<int32_t>(Item::Undo), 1});
    GameData::SetMissionType(2, Mission::None);
    // An hour's wait keeps slot 2 empty for the whole test; otherwise a refill could change the
    // number on the badge.
    GameData::SetMissionRefreshTime(2, START.AddSeconds(3600));
    ReturnToWorld();
    StepSeconds(4.0);  // the opening
    WorldMainUIController& world = *WorldMainUIController::_instance;
    Tap(world._missionButton);
    StepSeconds(0.5);
    ASSERT_NE(MissionUIController::Instance, nullptr);
    ASSERT_TRUE(MissionUIController::Instance->isOpen());
    MissionItemUIController& row = *MissionUIController::Instance->_missionItem[0];
    ASSERT_TRUE(Shown(row._collectRewardButton));
    EXPECT_EQ(world._notiCountText->text, "");  // a reward is ready

    // The count is read just before the tap, so the test holds whatever the player starts with.
    const int32_t wands = GameData::GetItemCount(Item::TierUp);
    Tap(row._collectRewardButton);
    EXPECT_EQ(GameData::GetItemCount(Item::TierUp), wands + 1);
    EXPECT_EQ(GameData::GetMissionType(0), Mission::None);
    // After the claim slots 0 and 2 are empty and only the Share mission remains. With no reward
    // waiting any more, the badge goes back to showing a number.
    EXPECT_EQ(world._notiCountText->text, "1");
}
