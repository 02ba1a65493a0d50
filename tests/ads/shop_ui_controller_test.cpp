#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>

#include "ads/admob_manager.h"
#include "ads/shop_ui_controller.h"
#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/draw_list.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/no_more_move_ui_controller.h"
#include "play_ui/play_ads_scene.h"
#include "progress/ad_reward_ui_controller.h"
#include "progress/item_count_ui_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_theme.h"

using Item = Enums::ItemType;
using Mode = engine::HouseAdSdk::Mode;

namespace {
constexpr std::array<Item, 4> ITEMS = {Item::Undo, Item::Cleaner, Item::ClearLowTier, Item::TierUp};

// The item screen of the play scene on the real desktop SDK in the mode a test asks for, with a fixed clock.
class Shop : public PlayAdsTest {
protected:
    static ShopUIController& Screen() { return *ShopUIController::Instance; }
    static bool Shown(const engine::Component* panel) { return OpenPanelList::IsShown(panel); }
    static bool ButtonShown() { return Screen()._adRewardButton->gameObject()->activeSelf(); }
    static bool TimerShown() { return Screen()._adTimerObject->activeSelf(); }
    static std::string TimeText() { return Screen()._adTimeText->text; }
    static int TotalItems()
    {
        int total = 0;
        for (Item item : ITEMS) total += GameData::GetItemCount(item);
        return total;
    }
    // The free-item button, the offer pop-up's OK, and the frames the video and its reward take.
    void TakeFreeItem(double seconds = 1.0)
    {
        Tap(Screen()._adRewardButton);
        ASSERT_NE(AdRewardUIController::Instance, nullptr);
        AdRewardUIController::Instance->OkButtonEvent();
        StepSeconds(seconds);
    }
    // The index in the frame's interface draws of the last plain quad over the whole window: the top backdrop.
    static size_t TopBackdrop()
    {
        const std::span<const engine::DrawList::UiDraw> draws = engine::Engine::Instance().drawList().ui();
        const glm::vec2 window(engine::Screen::size());
        size_t top = draws.size();
        for (size_t i = 0; i < draws.size(); ++i) {
            const engine::Rect& r = draws[i].rect;
            const bool whole =
                r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= window.x - 0.5f && r.y + r.height >= window.y - 0.5f;
            if (draws[i].kind == engine::DrawList::UiDraw::Kind::Quad && whole && draws[i].sprite.empty()) top = i;
        }
        return top;
    }
    static int LogCount(const std::string& fragment)
    {
        int count = 0;
        for (const engine::Log::Line& line : engine::Log::Lines())
            count += line.text.find(fragment) != std::string::npos;
        return count;
    }
};
}  // namespace

TEST(ShopWait, ShowsMinutesAndSecondsWithTwoDigitsEach)
{
    const std::pair<int64_t, const char*> cases[] = {{0, "00:00"},   {7, "00:07"},    {127, "02:07"},
                                                     {180, "03:00"}, {3600, "60:00"}, {-5, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ShopUIController::FormatWait(seconds), text) << seconds;
}

TEST_F(Shop, FirstLaunchHasTheFreeItemReadyAndTheScreenFollowsTheBackKey)
{
    OpenWith(Mode::Instant);
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("ItemAdTime"));
    Tap(Hud()._shopButton);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(&Screen()));
    EXPECT_TRUE(engine::Log::Contains("ShopUIController SetOnUI"));
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(Screen().GetIsAdTimerUpdate());
    EXPECT_FALSE(Screen()._missionInfoObj->activeSelf());

    Tap(Screen()._infoButton);
    EXPECT_TRUE(Screen()._missionInfoObj->activeSelf());
    Tap(Screen()._missionInfoButton);  // the bubble folds away when tapped
    EXPECT_FALSE(Screen()._missionInfoObj->activeSelf());

    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Screen()));
}

TEST_F(Shop, AFreeItemIsOneItemThenTheCountdownRunsToZeroAndTheButtonReturns)
{
    OpenWith(Mode::Instant);
    Tap(Hud()._shopButton);
    StepSeconds(0.5);
    const int before = TotalItems();
    TakeFreeItem();

    EXPECT_EQ(TotalItems(), before + 1);
    EXPECT_EQ(EventCount("ad_show", "ad_location", "free_ad_item"), 1);
    EXPECT_FALSE(Shown(LoadingUIController::Instance));
    EXPECT_FALSE(Shown(&Screen()));  // the reward closes the screen
    ASSERT_NE(ItemCountUIController::Instance, nullptr);
    EXPECT_TRUE(Shown(ItemCountUIController::Instance));
    const engine::DateTime ready = GameData::GetItemAdTime();
    const auto rest = [ready] { return ready.SecondsSince(engine::Clock::Now()); };
    EXPECT_GE(rest(), ShopUIController::AD_ITEM_WAIT_SECONDS - 1);  // the reward came within the last second
    EXPECT_LE(rest(), ShopUIController::AD_ITEM_WAIT_SECONDS);

    // Right after: no button, the countdown from the full wait.
    EXPECT_TRUE(Screen().GetIsAdTimerUpdate());
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(TimeText(), "03:00");
    ItemCountUIController::Instance->CloseUI();
    Screen().SetOnUI();
    Step();
    EXPECT_EQ(TimeText(), ShopUIController::FormatWait(rest()));
    StepSeconds(60);
    EXPECT_EQ(TimeText(), ShopUIController::FormatWait(rest()));
    EXPECT_LT(rest(), 121);

    // At zero the button is back and the text rests at the full wait.
    StepSeconds(static_cast<double>(rest()) - 1.0);
    EXPECT_TRUE(Screen().GetIsAdTimerUpdate());
    StepSeconds(1.5);
    EXPECT_FALSE(Screen().GetIsAdTimerUpdate());
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(TimerShown());
    EXPECT_EQ(TimeText(), "03:00");
    EXPECT_LE(engine::Clock::Now().SecondsSince(GameData::GetItemAdTime()), 1);  // stored as the moment it ended
}

// The free-item offer over the shop lies on the deep backdrop, and everything of the shop (its box, edges and
// corner close button) is drawn under it. The item count the video brings opens over the shop as it closes and
// so ends over the board alone, on its own lighter backdrop.
TEST_F(Shop, TheFreeItemOfferHidesTheShopUnderTheDeepBackdrop)
{
    OpenWith(Mode::Instant);
    Tap(Hud()._shopButton);
    StepSeconds(0.5);
    const auto draws = [] { return engine::Engine::Instance().drawList().ui(); };
    ASSERT_LT(TopBackdrop(), draws().size());
    EXPECT_NEAR(draws()[TopBackdrop()].color.a, UiTheme::DIMMER.a, 0.01f);  // the shop over the board

    Tap(Screen()._adRewardButton);
    StepSeconds(0.5);
    ASSERT_TRUE(Shown(AdRewardUIController::Instance));
    const size_t backdrop = TopBackdrop();
    ASSERT_LT(backdrop, draws().size());
    EXPECT_GE(draws()[backdrop].color.a, UiTheme::DIMMER_OVER_SCREEN.a - 0.01f);
    const engine::Rect close = Screen()._closeButton->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    const auto inClose = [&close](const engine::Rect& r) {
        const glm::vec2 c(r.x + 0.5f * r.width, r.y + 0.5f * r.height);
        return c.x >= close.x && c.x <= close.x + close.width && c.y >= close.y && c.y <= close.y + close.height;
    };
    int under = 0;
    for (size_t i = 0; i < draws().size(); ++i) {
        if (!inClose(draws()[i].rect)) continue;
        EXPECT_LT(i, backdrop) << "drawn over the offer's backdrop";
        ++under;
    }
    EXPECT_GE(under, 2);  // the button's face and icon are drawn, under it

    AdRewardUIController::Instance->OkButtonEvent();
    StepSeconds(1.0);
    ASSERT_TRUE(Shown(ItemCountUIController::Instance));
    ASSERT_FALSE(Shown(&Screen()));
    ASSERT_LT(TopBackdrop(), draws().size());
    EXPECT_NEAR(draws()[TopBackdrop()].color.a, UiTheme::DIMMER.a, 0.01f);
}

TEST_F(Shop, EveryRewardIsOneItemOfATypeDrawnEvenly)
{
    OpenWith(Mode::Instant);
    std::array<int, 4> drawn{};
    constexpr int ROUNDS = 40;
    for (int round = 0; round < ROUNDS; ++round) {
        std::array<int, 4> before{};
        for (Item item : ITEMS) before[static_cast<size_t>(item)] = GameData::GetItemCount(item);
        Screen().OnClickAdRewardButton();
        AdRewardUIController::Instance->OkButtonEvent();
        StepSeconds(1.0);
        int gained = 0;
        for (Item item : ITEMS) {
            const int delta = GameData::GetItemCount(item) - before[static_cast<size_t>(item)];
            gained += delta;
            drawn[static_cast<size_t>(item)] += delta;
        }
        ASSERT_EQ(gained, 1) << "round " << round;
        ItemCountUIController::Instance->CloseUI();
    }
    for (int count : drawn) {
        EXPECT_GE(count, 4);
        EXPECT_LE(count, 18);
    }
}

TEST_F(Shop, WithEffectsOffTheFreeItemLeavesEffectsSilent)
{
    OpenWith(Mode::Instant);
    AudioManager::GetSharedInstance()->SetSfxMute(true);
    ASSERT_EQ(engine::AudioListener::volume(), 0.0f);
    Tap(Hud()._shopButton);
    StepSeconds(0.5);
    TakeFreeItem();
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(AudioManager::GetSharedInstance()->_bgmVolume, 1.0f);
}

TEST_F(Shop, NoVideoShowsTheErrorAndKeepsTheOffer)
{
    OpenWith(Mode::NoFill);
    Tap(Hud()._shopButton);
    StepSeconds(0.5);
    const int before = TotalItems();
    TakeFreeItem();

    EXPECT_EQ(TotalItems(), before);
    EXPECT_FALSE(Shown(LoadingUIController::Instance));
    EXPECT_TRUE(Shown(PopupUIController::Instance));
    EXPECT_EQ(PopupUIController::Instance->_scriptText->text,
              "No video is available right now. Please try again later.");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ItemAdTime"));
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(Screen().GetIsAdTimerUpdate());
}

TEST_F(Shop, AVideoClosedEarlyGrantsNothing)
{
    OpenWith(Mode::House);
    Tap(Hud()._shopButton);
    StepSeconds(0.5);
    const int before = TotalItems();
    TakeFreeItem(2.0);
    engine::HouseAdSdk* sdk = engine::HouseAdSdk::Active();
    ASSERT_NE(sdk, nullptr);
    ASSERT_NE(sdk->record().showing, 0u);
    sdk->RequestClose(sdk->record().showing);
    StepSeconds(1.0);

    EXPECT_EQ(sdk->record().showing, 0u);
    EXPECT_EQ(TotalItems(), before);
    EXPECT_FALSE(Shown(LoadingUIController::Instance));
    EXPECT_FALSE(Shown(PopupUIController::Instance));
    EXPECT_TRUE(Shown(&Screen()));
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ItemAdTime"));
}

// A clock set back shows the longer wait; a time no clock change explains reads as absent, reported once.
TEST_F(Shop, StoredTimesOutsideTheReadableRangeReadAsAbsentOnce)
{
    struct Case {
        std::string stored;
        bool waiting;
        const char* text;  // while waiting
        bool reported;
    };
    const auto at = [](int64_t seconds) { return START.AddSeconds(seconds).Format(GameData::ITEM_AD_TIME_PATTERN); };
    const Case cases[] = {
        {"yesterday-ish", false, "03:00", true},
        {"01/01/9999 00:00:00", false, "03:00", true},
        {"01/01/0001 00:00:00", false, "03:00", true},
        {"12/31/2019 23:59:59", false, "03:00", true},
        {"01/01/2020 00:00:00", false, "03:00", false},  // long past, but a time the game could have written
        {at(3600), true, "60:00", false},                // the clock was set back an hour
        {at(86400), true, "1440:00", false},
        {at(86401), false, "03:00", true},
    };
    OpenWith(Mode::Instant);
    for (const Case& c : cases) {
        engine::Clock::SetFixedStart(START);
        engine::PlayerPrefs::SetString("ItemAdTime", c.stored);
        engine::Log::Clear();
        Screen().SetOnUI();
        Step();
        EXPECT_EQ(Screen().GetIsAdTimerUpdate(), c.waiting) << c.stored;
        EXPECT_EQ(ButtonShown(), !c.waiting) << c.stored;
        if (c.waiting) {
            EXPECT_EQ(TimeText(), c.text) << c.stored;
        }
        StepSeconds(3.0);  // the HUD and the screen go on reading it every second or frame
        EXPECT_EQ(LogCount("ItemAdTime cannot be read"), c.reported ? 1 : 0) << c.stored;
        Screen().CloseUI();
        StepSeconds(0.5);
    }
}

// --- the callers in the play scene

TEST_F(Shop, TheHudOpensItForAnEmptyItemAndBothShopButtons)
{
    OpenWith(Mode::Instant);
    GameData::_playerStat->_magicStickItemCount = 0;
    for (engine::Button* button :
         {Hud()._itemButtons[static_cast<size_t>(Item::TierUp)], Hud()._shopButton, Hud()._shopButton2}) {
        ASSERT_TRUE(button->gameObject()->activeInHierarchy());
        Tap(button);
        EXPECT_TRUE(Shown(&Screen())) << button->gameObject()->name();
        EXPECT_FALSE(Driver()._isEvolveMode);
        Screen().CloseUI();
        StepSeconds(0.5);
    }
}

TEST_F(Shop, TheNoMoreMoveScreenOffersTheFreeItemOnlyWithoutACountdown)
{
    OpenWith(Mode::Instant);
    NoMoreMoveUIController& stuck = *NoMoreMoveUIController::Instance;
    stuck.SetOnUI(false);
    StepSeconds(0.5);
    EXPECT_TRUE(stuck._adRewardButton->gameObject()->activeSelf());
    Tap(stuck._adRewardButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&stuck));
    EXPECT_TRUE(Shown(&Screen()));

    StepSeconds(0.5);
    TakeFreeItem();
    ItemCountUIController::Instance->CloseUI();
    stuck.SetOnUI(false);
    StepSeconds(0.5);
    EXPECT_FALSE(stuck._adRewardButton->gameObject()->activeSelf());
    Tap(stuck._shopButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&stuck));
    EXPECT_TRUE(Shown(&Screen()));
    EXPECT_FALSE(ButtonShown());
}

// The flag is rebuilt from the stored time when the scene starts: a wait begun in the world counts here too.
TEST_F(Shop, AWaitFromAnEarlierSceneHidesTheNoMoreMoveFreeItemBeforeTheShopIsOpened)
{
    GameData::SetItemAdTime(START.AddSeconds(90));
    OpenWith(Mode::Instant);
    EXPECT_TRUE(Screen().GetIsAdTimerUpdate());
    NoMoreMoveUIController::Instance->SetOnUI(false);
    StepSeconds(0.5);
    EXPECT_FALSE(NoMoreMoveUIController::Instance->_adRewardButton->gameObject()->activeSelf());
}
