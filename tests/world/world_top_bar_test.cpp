/*
 * Drives the top bar through real taps and reads the result from the panels, the shortcut and the
 * mission badge. OpenAtRest comes first in each test, since it installs the ad SDK, opens the
 * world and waits until the opening is over. The clock starts from a fixed date, so the free
 * item's wait can be checked to the second. That wait and the missions live in GameData, which is
 * how the tests set them up or carry them across a Restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ads/admob_manager.h"
#include "ads/shop_ui_controller.h"
#include "data/game_data.h"
#include "engine/core/clock.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "progress/ad_reward_ui_controller.h"
#include "progress/gift_ui_controller.h"
#include "progress/item_count_ui_controller.h"
#include "progress/mission_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/sprite_change_controller.h"
#include "world/world_scene_test_base.h"

using Mission = Enums::MissionType;

namespace {
const engine::DateTime START{2026, 12, 24, 12, 0, 0};

// The world's top bar: the shop and its free-item shortcut, the missions with their badge, the gifts.
class WorldTopBar : public WorldSceneTest {
protected:
    void SetUp() override
    {
        WorldSceneTest::SetUp();
        engine::Clock::SetFixedStart(START);
    }
    void TearDown() override
    {
        // The base fixture is taken down while the ad SDK and the fixed clock are still in place.
        // Both are static settings, so they are cleared here to keep them out of other tests.
        WorldSceneTest::TearDown();
        engine::AdSdk::SetInstance(nullptr);
        engine::Clock::SetFixedStart(std::nullopt);
    }
    // Back from a game with the opening over; videos end at once.
    void OpenAtRest()
    {
        // The SDK is installed before the scene loads and before AdmobManager is first asked for
        // here, so both find the instant one.
        engine::AdSdk::SetInstance(std::make_unique<engine::HouseAdSdk>(engine::HouseAdSdk::Mode::Instant));
        ReturnToWorld();
        AdmobManager::GetSharedInstance();
        StepSeconds(3.0);
    }
    static bool ShortcutShown() { return MainUi()._shopButton2->gameObject()->activeSelf(); }
    static engine::GameObject* Notice() { return MainUi()._missionButton->gameObject()->FindChild("Notice"); }
    static ShopUIController& Shop() { return *ShopUIController::Instance; }
};
}  // namespace

TEST_F(WorldTopBar, TheShopButtonAndTheShortcutOpenTheShop)
{
    OpenAtRest();
    ASSERT_TRUE(ShortcutShown());  // a new player's free item is ready
    for (engine::Button* button : {MainUi()._shopButton, MainUi()._shopButton2}) {
        Tap(button);
        EXPECT_TRUE(OpenPanelList::IsShown(&Shop())) << button->gameObject()->name();
        Key(engine::Key::Escape);
        // Gives the shop time to close, so that the second button is tapped with no panel open.
        StepSeconds(0.5);
        EXPECT_FALSE(OpenPanelList::IsShown(&Shop()));
    }
}

TEST_F(WorldTopBar, TheShortcutHidesDuringTheWaitAndReturnsWithinASecondOfItsEnd)
{
    OpenAtRest();
    Tap(MainUi()._shopButton2);
    StepSeconds(0.5);
    Tap(Shop()._adRewardButton);
    ASSERT_NE(AdRewardUIController::Instance, nullptr);
    AdRewardUIController::Instance->OkButtonEvent();
    StepSeconds(1.5);
    EXPECT_FALSE(ShortcutShown());
    if (ItemCountUIController::Instance) ItemCountUIController::Instance->CloseUI();

    const engine::DateTime ready = GameData::GetItemAdTime();
    // Stops one second before the wait ends. The 2.1 s that follow end 1.1 s after it, which
    // leaves the shortcut a full second to notice.
    StepSeconds(static_cast<double>(ready.SecondsSince(engine::Clock::Now())) - 1.0);
    EXPECT_FALSE(ShortcutShown());
    StepSeconds(2.1);
    EXPECT_TRUE(ShortcutShown());
}

// The wait is in the preferences: a new run of the program goes on with it, and a clock set back makes it longer.
TEST_F(WorldTopBar, TheWaitOutlivesARestartAndGrowsWhenTheClockIsSetBack)
{
    OpenAtRest();
    // Starts the wait directly, as the end of a rewarded video would, without going through the
    // panels.
    Shop().ClosedAdShow(Enums::ItemType::Undo);
    StepSeconds(60.0);

    // Read before Restart, so that the second run can begin at the time the first one ended.
    engine::DateTime now = engine::Clock::Now();
    Restart();
    engine::Clock::SetFixedStart(now);  // the device's clock runs on between the two runs
    OpenAtRest();
    EXPECT_FALSE(ShortcutShown());
    Shop().SetOnUI();
    Step();
    EXPECT_TRUE(Shop().GetIsAdTimerUpdate());
    EXPECT_EQ(Shop()._adTimeText->text, "01:57");  // three minutes less the minute and the three seconds of opening

    now = engine::Clock::Now();
    Restart();
    // The last reading was 01:57 and this opening takes 3 s more, leaving 01:54. Setting the clock
    // back 3600 s adds 60 minutes, hence 61:54; the minutes are not carried into hours.
    engine::Clock::SetFixedStart(now.AddSeconds(-3600));
    OpenAtRest();
    Shop().SetOnUI();
    Step();
    EXPECT_EQ(Shop()._adTimeText->text, "61:54");
    EXPECT_FALSE(Shop()._adRewardButton->gameObject()->activeSelf());
}

TEST_F(WorldTopBar, TheMissionBadgeCountsActiveMissionsOrShowsAReadyReward)
{
    OpenAtRest();
    // Empties every slot, because the count checked below must come only from the missions set
    // here.
    for (int32_t slot = 0; slot < GameManager::MISSION_SLOT_COUNT; ++slot)
        GameData::SetMissionType(slot, Mission::None);
    MainUi().SetMissionNotiUIState();
    EXPECT_FALSE(Notice()->activeSelf());  // no mission at all

    const auto set = [](int32_t slot, Mission type, int32_t progress, int32_t maximum) {
        GameData::SetMissionType(slot, type);
        GameData::SetMissionProgress(slot, progress);
        GameData::SetMaxMissionProgress(slot, maximum);
    };
    set(0, Mission::PlayOneTime, 0, 1);
    set(1, Mission::TierInCountry, 1, 3);
    MainUi().SetMissionNotiUIState();
    EXPECT_TRUE(Notice()->activeSelf());
    EXPECT_EQ(MainUi()._notiImage->_spriteIndex, 0);
    EXPECT_EQ(MainUi()._notiCountText->text, "2");

    set(2, Mission::PlayInCountry, 4, 4);
    // Slot 2 is complete at 4 of 4. A ready reward takes precedence over the count: the sprite
    // changes and the number goes, although two missions are still running.
    MainUi().SetMissionNotiUIState();
    EXPECT_EQ(MainUi()._notiImage->_spriteIndex, 1);
    EXPECT_EQ(MainUi()._notiCountText->text, "");

    for (int32_t slot = 0; slot < GameManager::MISSION_SLOT_COUNT; ++slot)
        GameData::SetMissionType(slot, Mission::None);
    MainUi().SetMissionNotiUIState();
    EXPECT_FALSE(Notice()->activeSelf());
}

TEST_F(WorldTopBar, TheMissionAndGiftButtonsOpenTheirScreens)
{
    OpenAtRest();
    ASSERT_NE(MissionUIController::Instance, nullptr);
    Tap(MainUi()._missionButton);
    EXPECT_TRUE(OpenPanelList::IsShown(MissionUIController::Instance));
    // The mission screen is closed and given time to go, so that it is not open when the gift
    // button is tapped.
    MissionUIController::Instance->CloseUI();
    StepSeconds(0.5);

    ASSERT_NE(GiftUIController::_instance, nullptr);
    Tap(MainUi()._giftButton);
    EXPECT_TRUE(OpenPanelList::IsShown(GiftUIController::_instance));
}
