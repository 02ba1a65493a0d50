// The screens that hand items to the player: the item-count pop-up, the found-tier reward of the building
// collection, the gift screen and the item offer, in the scenes the game builds, on the desktop ad SDK.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/admob_manager.h"
#include "data/game_data.h"
#include "data/utility.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/analytics.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/block_info_ui_controller.h"
#include "play_ui/building_item.h"
#include "play_ui/play_ads_scene.h"
#include "play_ui/ui_particle_effect.h"
#include "progress/ad_reward_ui_controller.h"
#include "progress/gift_ui_controller.h"
#include "progress/item_count_ui_controller.h"
#include "progress/reward_ui_controller.h"
#include "ui/android_back_button_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "world/world_scene_test_base.h"

using Item = Enums::ItemType;
using Mode = engine::HouseAdSdk::Mode;
using engine::DateTime;

namespace {
const DateTime START = PlayAdsTest::START;  // the world's gifts too
constexpr std::array<Item, 4> ITEMS = {Item::Undo, Item::Cleaner, Item::ClearLowTier, Item::TierUp};

std::array<int32_t, 4> ItemCounts()
{
    std::array<int32_t, 4> counts{};
    for (Item item : ITEMS) counts[static_cast<size_t>(item)] = GameData::GetItemCount(item);
    return counts;
}

// The item counts gained since `before`, by item type.
std::array<int32_t, 4> Gained(const std::array<int32_t, 4>& before)
{
    std::array<int32_t, 4> now = ItemCounts();
    for (size_t i = 0; i < now.size(); ++i) now[i] -= before[i];
    return now;
}

std::array<int32_t, 4> Only(Item item, int32_t count)
{
    std::array<int32_t, 4> gained{};
    gained[static_cast<size_t>(item)] = count;
    return gained;
}

bool Shown(const engine::Component* panel) { return panel && OpenPanelList::IsShown(panel); }

size_t BackEntries() { return AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size(); }

// The ads opened so far on the SDK in use (a closed ad is destroyed and replaced, so its format is gone).
int OpenedAds()
{
    int count = 0;
    for (const auto& raised : engine::HouseAdSdk::Active()->record().events) {
        count += raised.event.kind == engine::AdSdk::Event::Kind::Opening;
    }
    return count;
}

// The rewarded videos that paid out.
int Finishes()
{
    int count = 0;
    for (const std::string& call : AdmobManager::GetSharedInstance()->CallbackCalls()) count += call == "finish";
    return count;
}

// The countdown as the gift screen should show it now.
std::string GiftCountdown()
{
    const int64_t left = GameData::GetAdGiftRefreshTime().SecondsSince(engine::Clock::Now());
    return Utility::GetLeadingZerosNumber(left / 3600) + ":" + Utility::GetLeadingZerosNumber(left / 60 % 60) + ":" +
           Utility::GetLeadingZerosNumber(left % 60);
}

std::string ErrorText() { return PopupUIController::Instance->_scriptText->text; }

// The items that the item-count pop-up shows: type, count label and x.
struct ShownItem {
    Item type;
    std::string count;
    float x;
};

std::vector<ShownItem> ShownItems()
{
    std::vector<ShownItem> shown;
    const ItemCountUIController& pop = *ItemCountUIController::Instance;
    for (Item item : ITEMS) {
        engine::GameObject* object = pop._itemObj[static_cast<size_t>(item)];
        if (!object->activeSelf()) continue;
        shown.push_back({item, object->FindChild("CountBgImage/Text")->GetComponent<engine::Label>()->text,
                         object->GetComponent<engine::RectTransform>()->anchoredPosition.x});
    }
    return shown;
}

// The play scene with the rewarded video on the desktop SDK, loaded before any screen asks for it.
class RewardScreens : public PlayAdsTest {
protected:
    // Egypt on Master, every tier up to `found` built.
    void OpenCollection(int32_t found, Mode mode)
    {
        SetCountry(WorldManager::Country::Egypt, Enums::DifficultyState::Master);
        GameData::_playerStat->_countryFoundTier.Set(0, found);
        OpenWith(mode);
        BlockInfoUIController::Instance->SetOnUI();
        Step();
    }
    static BuildingItem& Row(int32_t tier)
    {
        return *BlockInfoUIController::Instance->_itemList.at(static_cast<size_t>(tier - 1));
    }
    static bool RewardWaits(int32_t tier) { return Row(tier)._rewardButton->gameObject()->activeSelf(); }
    static int32_t RewardFlag(int32_t tier)
    {
        return (*GameData::_playerStat->_countryFoundTierReward.At(0))[tier - 1];
    }
    static RewardUIController& Reward() { return *RewardUIController::Instance; }
    static GiftUIController& Gift() { return *GiftUIController::_instance; }
    static AdRewardUIController& Offer() { return *AdRewardUIController::Instance; }
};
}  // namespace

// --- the item-count pop-up

TEST_F(RewardScreens, ItemCountShowsItsRewardsInACentredRow)
{
    OpenWith(Mode::Instant);
    struct Case {
        std::vector<RewardItem> rewards;
        std::vector<ShownItem> shown;  // in item type order
    };
    const Case cases[] = {
        {{{Item::Cleaner, 1}}, {{Item::Cleaner, "+1", 0.0f}}},
        {{{Item::TierUp, 2}, {Item::Undo, 3}, {Item::ClearLowTier, 1}},
         {{Item::Undo, "+3", 0.0f}, {Item::ClearLowTier, "+1", 160.0f}, {Item::TierUp, "+2", -160.0f}}},
        {{{Item::Undo, 1}, {Item::Cleaner, 1}, {Item::TierUp, 1}, {Item::ClearLowTier, 5}},
         {{Item::Undo, "+1", -240.0f},
          {Item::Cleaner, "+1", -80.0f},
          {Item::ClearLowTier, "+5", 240.0f},
          {Item::TierUp, "+1", 80.0f}}},
        // One object per item type: the second reward of a type moves it and shows its own count.
        {{{Item::Cleaner, 2}, {Item::Cleaner, 7}}, {{Item::Cleaner, "+7", 80.0f}}},
    };
    ItemCountUIController& pop = *ItemCountUIController::Instance;
    const float y = pop._itemObj[0]->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    for (size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(c);
        pop.SetOnUI(cases[c].rewards);
        Step();
        EXPECT_TRUE(Shown(&pop));
        const std::vector<ShownItem> shown = ShownItems();
        ASSERT_EQ(shown.size(), cases[c].shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].type, cases[c].shown[i].type);
            EXPECT_EQ(shown[i].count, cases[c].shown[i].count);
            EXPECT_FLOAT_EQ(shown[i].x, cases[c].shown[i].x);
            engine::GameObject* object = pop._itemObj[static_cast<size_t>(shown[i].type)];
            EXPECT_FLOAT_EQ(object->GetComponent<engine::RectTransform>()->anchoredPosition.y, y);
            EXPECT_TRUE(object->FindChild("ItemGetEffect")->GetComponent<UIParticleEffect>()->isPlaying());
        }
        pop.CloseUI();
        StepSeconds(0.5);
    }
}

TEST_F(RewardScreens, ItemCountClosesOnItsButtonAndTheBackKeyAndRefreshesTheHud)
{
    OpenWith(Mode::Instant);
    ItemCountUIController& pop = *ItemCountUIController::Instance;
    const size_t entries = BackEntries();
    // Two rewards in a row while it is open: one entry on the back-button stack.
    pop.SetOnUI({{Item::Undo, 1}});
    pop.SetOnUI({{Item::Undo, 2}});
    EXPECT_EQ(BackEntries(), entries + 1);
    GameData::AddItem(Item::Undo, 4);
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&pop));
    EXPECT_EQ(BackEntries(), entries);
    EXPECT_EQ(Hud()._itemCountText[0]->text, std::to_string(GameData::GetItemCount(Item::Undo)));

    pop.SetOnUI({{Item::Undo, 1}});
    StepSeconds(0.5);
    const int sounds = EffectCount("Sounds/SFX/UI_button");
    Tap(pop._closeButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&pop));
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), sounds + 1);
    EXPECT_EQ(BackEntries(), entries);
}

// --- the found-tier reward of the collection

TEST_F(RewardScreens, TierEightForFreeGivesOneBroomThenAnInterstitial)
{
    OpenCollection(9, Mode::Instant);
    ASSERT_TRUE(RewardWaits(8));
    const auto before = ItemCounts();
    const int opened = OpenedAds();
    Row(8)._rewardButton->onClickAction();
    Step();
    EXPECT_FALSE(Shown(BlockInfoUIController::Instance));
    ASSERT_TRUE(Shown(&Reward()));
    EXPECT_EQ(Reward()._tier, 8);
    EXPECT_TRUE(Reward()._itemObj[0]->activeSelf());  // the Broom
    EXPECT_FALSE(Reward()._itemObj[1]->activeSelf());

    Tap(Reward()._rewardButton);
    StepSeconds(0.5);
    EXPECT_EQ(Gained(before), Only(Item::ClearLowTier, 1));
    EXPECT_EQ(RewardFlag(8), 1);
    EXPECT_FALSE(Shown(&Reward()));
    EXPECT_TRUE(Shown(ItemCountUIController::Instance));
    ASSERT_EQ(ShownItems().size(), 1u);
    EXPECT_EQ(ShownItems()[0].type, Item::ClearLowTier);
    EXPECT_EQ(ShownItems()[0].count, "+1");
    EXPECT_EQ(OpenedAds(), opened + 1);  // the interstitial: no video was asked for
    EXPECT_TRUE(AdmobManager::GetSharedInstance()->CallbackCalls().empty());
    // Stored with the record: the flag and the item survive a reload.
    GameData::LoadData();
    EXPECT_EQ(RewardFlag(8), 1);
    EXPECT_EQ(Gained(before), Only(Item::ClearLowTier, 1));

    // The next opening of the collection has no reward button for tier 8; tier 9 still waits.
    ItemCountUIController::Instance->CloseUI();
    BlockInfoUIController::Instance->SetOnUI();
    Step();
    EXPECT_FALSE(RewardWaits(8));
    EXPECT_TRUE(RewardWaits(9));
    EXPECT_FALSE(RewardWaits(10));  // not found yet
}

TEST_F(RewardScreens, TierNineByVideoGivesTwoMagicWands)
{
    OpenCollection(9, Mode::Instant);
    const auto before = ItemCounts();
    Row(9)._rewardButton->onClickAction();
    Step();
    EXPECT_FALSE(Reward()._itemObj[0]->activeSelf());
    EXPECT_TRUE(Reward()._itemObj[1]->activeSelf());  // the Magic Wand

    Tap(Reward()._rewardVideoButton);
    EXPECT_TRUE(Shown(LoadingUIController::Instance));
    StepSeconds(2.0);
    EXPECT_EQ(Gained(before), Only(Item::TierUp, 2));
    EXPECT_EQ(RewardFlag(9), 1);
    EXPECT_FALSE(Shown(LoadingUIController::Instance));
    EXPECT_FALSE(Shown(&Reward()));
    ASSERT_EQ(ShownItems().size(), 1u);
    EXPECT_EQ(ShownItems()[0].count, "+2");
    EXPECT_EQ(OpenedAds(), 1);  // the video, and no interstitial after it
    EXPECT_EQ(Finishes(), 1);

    ItemCountUIController::Instance->CloseUI();
    BlockInfoUIController::Instance->SetOnUI();
    Step();
    EXPECT_FALSE(RewardWaits(9));
    EXPECT_TRUE(RewardWaits(8));
}

// No video: the error, nothing granted, and the reward waits on its row at the next opening. The back key
// leaves the same way.
TEST_F(RewardScreens, AFailedOrDeclinedRewardWaitsOnItsRow)
{
    OpenCollection(9, Mode::NoFill);
    const auto before = ItemCounts();
    Row(9)._rewardButton->onClickAction();
    Step();
    Tap(Reward()._rewardVideoButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(LoadingUIController::Instance));
    ASSERT_TRUE(Shown(PopupUIController::Instance));
    EXPECT_EQ(ErrorText(), "No video is available right now. Please try again later.");
    EXPECT_TRUE(Shown(&Reward()));
    PopupUIController::Instance->CloseUI();
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Reward()));
    EXPECT_EQ(Gained(before), (std::array<int32_t, 4>{}));
    EXPECT_EQ(RewardFlag(9), 0);

    BlockInfoUIController::Instance->SetOnUI();
    Step();
    EXPECT_TRUE(RewardWaits(9));
}

// --- the gift screen

TEST_F(RewardScreens, AGiftOnTheDesktopIsOneItemAtOnceThenTheGiftsWait)
{
    OpenWith(Mode::Instant);
    Gift().SetOnUI();
    Step();
    ASSERT_TRUE(Shown(&Gift()));
    ASSERT_EQ(Gift()._giftButton.size(), 3u);
    for (engine::Button* button : Gift()._giftButton) EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(Gift()._remainTimeObj->activeSelf());
    EXPECT_TRUE(Gift()._giftStateText->activeSelf());

    // "No" gives nothing.
    const auto before = ItemCounts();
    Tap(Gift()._giftButton[1]);
    StepSeconds(0.5);
    ASSERT_TRUE(Shown(PopupUIController::Instance));
    EXPECT_EQ(PopupUIController::Instance->_scriptText->text, "Watch a short video to open this gift?");
    Tap(PopupUIController::Instance->_cancelButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(PopupUIController::Instance));
    EXPECT_EQ(Gained(before), (std::array<int32_t, 4>{}));

    Tap(Gift()._giftButton[0]);
    StepSeconds(0.5);
    Tap(PopupUIController::Instance->_okButton);
    const DateTime granted = engine::Clock::Now();
    StepSeconds(0.5);
    int gained = 0;
    for (int32_t n : Gained(before)) gained += n;
    EXPECT_EQ(gained, 1);
    ASSERT_EQ(ShownItems().size(), 1u);
    EXPECT_EQ(ShownItems()[0].count, "+1");
    EXPECT_EQ(Gained(before), Only(ShownItems()[0].type, 1));
    EXPECT_EQ(EventCount("ad_gift", "show_place", "ingame"), 1);
    EXPECT_EQ(OpenedAds(), 0);
    EXPECT_EQ(Hud()._itemCountText[0]->text, std::to_string(GameData::GetItemCount(Item::Undo)));
    const int64_t wait = GameData::GetAdGiftRefreshTime().SecondsSince(granted);  // granted within the frame after
    EXPECT_GE(wait, GiftUIController::GIFT_WAIT_SECONDS);
    EXPECT_LE(wait, GiftUIController::GIFT_WAIT_SECONDS + 1);

    // The gifts wait four hours, with the countdown.
    for (engine::Button* button : Gift()._giftButton) EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(Gift()._remainTimeObj->activeSelf());
    EXPECT_FALSE(Gift()._giftStateText->activeSelf());
    EXPECT_EQ(Gift()._remainTime->text, GiftCountdown());
    EXPECT_TRUE(Gift()._remainTime->text == "04:00:00" || Gift()._remainTime->text == "03:59:59")
        << Gift()._remainTime->text;
    Tap(Gift()._giftButton[0]);
    EXPECT_FALSE(Shown(PopupUIController::Instance));
    ItemCountUIController::Instance->CloseUI();
    StepSeconds(61.0);
    EXPECT_EQ(Gift()._remainTime->text, GiftCountdown());
    EXPECT_EQ(Gift()._remainTime->text.substr(0, 5), "03:58");

    // A wait that ends while the screen is open gives the buttons back within a tenth of a second.
    GameData::SetAdGiftRefreshTime(engine::Clock::Now().AddSeconds(2));
    StepSeconds(1.0);
    EXPECT_FALSE(Gift()._giftButton[0]->interactable);
    StepSeconds(1.2);
    for (engine::Button* button : Gift()._giftButton) EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(Gift()._remainTimeObj->activeSelf());
}

TEST_F(RewardScreens, OnAndroidAGiftComesThroughTheVideo)
{
    engine::Application::SetPlatform(engine::Application::RuntimePlatform::Android);
    OpenWith(Mode::Instant);
    Gift().SetOnUI();
    Step();
    const auto before = ItemCounts();
    Tap(Gift()._giftButton[2]);
    StepSeconds(0.5);
    Tap(PopupUIController::Instance->_okButton);
    Step();
    EXPECT_TRUE(Shown(LoadingUIController::Instance));
    EXPECT_EQ(Gained(before), (std::array<int32_t, 4>{}));  // not before the video
    StepSeconds(2.0);
    int gained = 0;
    for (int32_t n : Gained(before)) gained += n;
    EXPECT_EQ(gained, 1);
    EXPECT_EQ(OpenedAds(), 1);
    EXPECT_EQ(Finishes(), 1);
    EXPECT_FALSE(Shown(LoadingUIController::Instance));
    EXPECT_EQ(EventCount("ad_gift"), 1);
    EXPECT_FALSE(Gift()._giftButton[0]->interactable);
}

TEST_F(RewardScreens, OnAndroidAGiftWithNoVideoShowsTheErrorAndGivesNothing)
{
    engine::Application::SetPlatform(engine::Application::RuntimePlatform::Android);
    OpenWith(Mode::NoFill);
    Gift().SetOnUI();
    Step();
    const auto before = ItemCounts();
    Tap(Gift()._giftButton[0]);
    StepSeconds(0.5);
    Tap(PopupUIController::Instance->_okButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(LoadingUIController::Instance));
    ASSERT_TRUE(Shown(PopupUIController::Instance));
    EXPECT_EQ(ErrorText(), "No video is available right now. Please try again later.");
    EXPECT_EQ(Gained(before), (std::array<int32_t, 4>{}));
    EXPECT_EQ(EventCount("ad_gift"), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("AdGiftRefreshTime"));
    for (engine::Button* button : Gift()._giftButton) EXPECT_TRUE(button->interactable);
}

// A stored refresh time that cannot be read is the default of ten days ago: the gifts are ready. One that lies
// further ahead than one wait (the clock was set back) waits one wait from now.
TEST_F(RewardScreens, TheStoredRefreshTimeFallsBackToSoundValues)
{
    OpenWith(Mode::Instant);
    engine::PlayerPrefs::SetString("AdGiftRefreshTime", "next tuesday");
    Gift().SetOnUI();
    StepSeconds(1.0);
    for (engine::Button* button : Gift()._giftButton) EXPECT_TRUE(button->interactable);
    int lines = 0;  // read ten times a second, reported once
    for (const engine::Log::Line& line : engine::Log::Lines())
        lines += line.text.find("\"next tuesday\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
    Gift().CloseUI();
    StepSeconds(0.5);

    GameData::SetAdGiftRefreshTime(engine::Clock::Now().AddSeconds(3 * 24 * 3600));
    Gift().SetOnUI();
    Step();
    EXPECT_FALSE(Gift()._giftButton[0]->interactable);
    EXPECT_EQ(Gift()._remainTime->text, "04:00:00");
    EXPECT_LE(GameData::GetAdGiftRefreshTime().SecondsSince(engine::Clock::Now()), GiftUIController::GIFT_WAIT_SECONDS);
}

TEST_F(RewardScreens, TheGiftScreenClosesOnItsButtonAndTheBackKey)
{
    OpenWith(Mode::Instant);
    const size_t entries = BackEntries();
    Gift().SetOnUI();
    EXPECT_EQ(BackEntries(), entries + 1);
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Gift()));
    EXPECT_EQ(BackEntries(), entries);
    Gift().SetOnUI();
    StepSeconds(0.5);
    Tap(Gift()._closeButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Gift()));
    EXPECT_EQ(BackEntries(), entries);
}

// --- the item offer

TEST_F(RewardScreens, TheOfferRunsItsActionOnceOnOkAndNeverOnCloseOrTheBackKey)
{
    OpenWith(Mode::Instant);
    int runs = 0;
    const auto open = [&] {
        Offer().SetOnItemPopupUI("Free Item", "Watch a video", Item::Undo, "Go", [&runs] { ++runs; });
        StepSeconds(0.5);
        ASSERT_TRUE(Shown(&Offer()));
    };
    open();
    EXPECT_EQ(Offer()._titleText->text, "Free Item");
    EXPECT_EQ(Offer()._itemScriptText->text, "Watch a video");
    EXPECT_EQ(Offer()._okButton->gameObject()->FindChild("Text")->GetComponent<engine::Label>()->text, "Go");
    const size_t entries = BackEntries();
    Tap(Offer()._okButton);
    StepSeconds(0.5);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown(&Offer()));
    EXPECT_EQ(BackEntries(), entries - 1);
    Offer().OkButtonEvent();  // the action was cleared
    EXPECT_EQ(runs, 1);

    open();
    Tap(Offer()._closeButton);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Offer()));
    open();
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(&Offer()));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(BackEntries(), entries - 1);
}

// --- the world scene

namespace {
class WorldGifts : public WorldSceneTest {
protected:
    void SetUp() override
    {
        WorldSceneTest::SetUp();
        engine::Analytics::Reset();
        engine::Clock::SetFixedStart(START);
    }
    void TearDown() override
    {
        WorldSceneTest::TearDown();
        engine::AdSdk::SetInstance(nullptr);
        engine::Clock::SetFixedStart(std::nullopt);
    }
};
}  // namespace

// The world's gift button opens the gift screen; a gift there counts as given in the world, and the item-count
// pop-up and the item offer exist in this scene too.
TEST_F(WorldGifts, TheTopBarOpensTheGiftsAndAGiftIsLoggedInTheWorld)
{
    engine::AdSdk::SetInstance(std::make_unique<engine::HouseAdSdk>(Mode::Instant));
    ReturnToWorld();
    StepSeconds(3.0);
    ASSERT_NE(AdRewardUIController::Instance, nullptr);
    ASSERT_EQ(RewardUIController::Instance, nullptr);  // the found-tier reward belongs to the play scene
    Tap(MainUi()._giftButton);
    StepSeconds(0.5);
    GiftUIController& gift = *GiftUIController::_instance;
    ASSERT_TRUE(Shown(&gift));
    const auto before = ItemCounts();
    Tap(gift._giftButton[0]);
    StepSeconds(0.5);
    Tap(PopupUIController::Instance->_okButton);
    StepSeconds(0.5);
    int gained = 0;
    for (int32_t n : Gained(before)) gained += n;
    EXPECT_EQ(gained, 1);
    EXPECT_TRUE(Shown(ItemCountUIController::Instance));
    int logged = 0;
    for (const engine::Analytics::Event& e : engine::Analytics::Events()) {
        logged += e.name == "ad_gift" && e.parameters.at("show_place") == "world";
    }
    EXPECT_EQ(logged, 1);
    EXPECT_FALSE(gift._giftButton[0]->interactable);
}
