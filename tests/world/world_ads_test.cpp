// The world scene's ads: the ad manager starts in the tracking answer, the interstitials come at the moments of
// the openings, and a locked country is unlocked by a rewarded video on the phones.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/admob_manager.h"
#include "audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/services/house_ad_sdk.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "world/world_scene_test_base.h"

using engine::AdSdk;
using engine::HouseAdSdk;
using Country = WorldManager::Country;
using State = Enums::DifficultyState;
using Kind = AdSdk::Event::Kind;

namespace {
class WorldAds : public WorldSceneTest {
protected:
    void TearDown() override
    {
        engine::Application::SetPlatform(engine::Application::RuntimePlatform::Desktop);
        WorldSceneTest::TearDown();
    }
    static HouseAdSdk& Use(HouseAdSdk::Mode mode)
    {
        auto sdk = std::make_unique<HouseAdSdk>(mode);
        HouseAdSdk* raw = sdk.get();
        AdSdk::SetInstance(std::move(sdk));
        return *raw;
    }
    // Ads opened so far other than the given one (the SDK's record of its events).
    static int OpenedExcept(AdSdk::AdId ad)
    {
        int count = 0;
        for (const auto& raised : HouseAdSdk::Active()->record().events) {
            count += raised.event.kind == Kind::Opening && raised.event.ad != ad ? 1 : 0;
        }
        return count;
    }
    static int Opened(AdSdk::AdId ad)
    {
        int count = 0;
        for (const auto& raised : HouseAdSdk::Active()->record().events) {
            count += raised.event.kind == Kind::Opening && raised.event.ad == ad ? 1 : 0;
        }
        return count;
    }
};
}  // namespace

TEST_F(WorldAds, TheManagerStartsInTheTrackingAnswerOfTheFirstOpening)
{
    Use(HouseAdSdk::Mode::Instant);
    ASSERT_EQ(AdmobManager::_sharedInstance, nullptr);
    OpenWorld();
    ASSERT_NE(AdmobManager::_sharedInstance, nullptr);
    EXPECT_TRUE(engine::Log::Contains("App tracking authorization: "));
    Step(2);
    EXPECT_TRUE(AdmobManager::_sharedInstance->IsStarted());
    EXPECT_TRUE(AdSdk::Instance().IsLoaded(AdmobManager::_sharedInstance->rewardedAd));
}

// Reopened after a game: one interstitial at once, one more at the end of the plain or clear opening, none after
// the France announcement; the first opening of a run shows one, at its end.
struct OpeningCase {
    const char* name;
    bool reopen;
    bool clear;
    bool france;
    int interstitials;
};

class WorldInterstitials : public WorldAds, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(WorldInterstitials, ComeAtTheMomentsOfTheOpening)
{
    const OpeningCase& c = GetParam();
    Use(HouseAdSdk::Mode::Instant);
    AdmobManager& manager = *AdmobManager::GetSharedInstance();  // made on an earlier visit
    Step(3);
    ASSERT_TRUE(AdSdk::Instance().IsLoaded(manager.interstitial));
    if (c.clear) {
        Select(Country::Egypt, State::Normal);
        SetProgress(Country::Egypt, State::Expert);
        SetProgress(Country::USA, State::Normal);
        GameData::SetIsClearAction(1);
    }
    if (c.france) SetProgress(Country::Japan, State::Expert);
    if (c.reopen) {
        ReturnToWorld();
        Step(2);
        EXPECT_EQ(OpenedExcept(manager.rewardedAd), 1);  // at once
    } else {
        OpenWorld();
        StepSeconds(LOGO_SECONDS);
    }
    StepSeconds(10);
    EXPECT_EQ(OpenedExcept(manager.rewardedAd), c.interstitials);
    EXPECT_TRUE(AdSdk::Instance().IsLoaded(manager.interstitial));  // the next one waits
}

INSTANTIATE_TEST_SUITE_P(WorldAds, WorldInterstitials,
                         ::testing::Values(OpeningCase{"ReopenPlain", true, false, false, 2},
                                           OpeningCase{"ReopenClear", true, true, false, 2},
                                           OpeningCase{"ReopenFrance", true, false, true, 1},
                                           OpeningCase{"FirstOpening", false, false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// On Android and iOS a locked country costs a video: unlocked only by its finish, with the sound set back and the
// event sent; a failed video shows the notice, a video closed early leaves the country locked.
struct UnlockCase {
    const char* name;
    engine::Application::RuntimePlatform platform;
    HouseAdSdk::Mode mode;
    bool closeEarly;
    bool unlocked;
    bool notice;
};

class VideoUnlock : public WorldAds, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(VideoUnlock, UnlocksTheFocusedCountryOnlyForAWatchedVideo)
{
    const UnlockCase& c = GetParam();
    engine::Application::SetPlatform(c.platform);
    HouseAdSdk& sdk = Use(c.mode);
    AdmobManager& manager = *AdmobManager::GetSharedInstance();  // made on an earlier visit
    ReturnToWorld();
    StepSeconds(3.0);
    engine::Analytics::Reset();
    Key(engine::Key::Right);
    ASSERT_TRUE(MainUi()._countryUnlockObject->activeSelf());
    const AdSdk::AdId video = manager.rewardedAd;

    Tap(MainUi()._countryUnlockButton);
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[1], State::None);  // not before the video
    if (c.mode != HouseAdSdk::Mode::NoFill) {
        EXPECT_TRUE(OpenPanelList::IsShown(LoadingUIController::Instance));
    }
    if (c.closeEarly) {
        StepSeconds(2);
        sdk.RequestClose(video);
    }
    StepSeconds(1);
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[1], c.unlocked ? State::Normal : State::None);
    EXPECT_EQ(MainUi().IsUnlockActionPlaying(), c.unlocked);
    EXPECT_EQ(OpenPanelList::IsShown(PopupUIController::Instance), c.notice);
    if (c.notice) {
        EXPECT_EQ(PopupUIController::Instance->_scriptText->text,
                  "No video is available right now. Please try again later.");
    }
    bool sent = false;
    for (const auto& e : engine::Analytics::Events())
        sent = sent || (e.name == "ad_show" && e.parameters.at("ad_type") == "unlock_country");
    EXPECT_EQ(sent, c.unlocked);
    EXPECT_EQ(AudioManager::GetSharedInstance()->_bgmVolume, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(WorldAds, VideoUnlock,
                         ::testing::Values(UnlockCase{"AndroidWatched", engine::Application::RuntimePlatform::Android,
                                                      HouseAdSdk::Mode::Instant, false, true, false},
                                           UnlockCase{"IosWatched", engine::Application::RuntimePlatform::IPhonePlayer,
                                                      HouseAdSdk::Mode::Instant, false, true, false},
                                           UnlockCase{"AndroidNoFill", engine::Application::RuntimePlatform::Android,
                                                      HouseAdSdk::Mode::NoFill, false, false, true},
                                           UnlockCase{"AndroidClosedEarly",
                                                      engine::Application::RuntimePlatform::Android,
                                                      HouseAdSdk::Mode::House, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldAds, TheDesktopUnlocksAtOnceWithoutAVideo)
{
    Use(HouseAdSdk::Mode::Instant);
    AdmobManager& manager = *AdmobManager::GetSharedInstance();  // made on an earlier visit
    ReturnToWorld();
    StepSeconds(3.0);
    Key(engine::Key::Right);
    Tap(MainUi()._countryUnlockButton);
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[1], State::Normal);
    StepSeconds(1);
    EXPECT_EQ(Opened(manager.rewardedAd), 0);
    EXPECT_TRUE(manager.CallbackCalls().empty());
}
