/*
 * Drives the ad manager frame by frame and checks its callbacks, its sound changes and the ads it
 * requests. Some tests use a fake SDK whose events they raise by hand; others run the desktop SDK,
 * which plays its videos on game time. An SDK is installed before the manager's first frame,
 * because the manager starts it up then. Ask records the callbacks with their times, and Now reads
 * the three volumes to compare. Most checks come after a Step, since SDK events reach the manager
 * only as frames pass.
 */
#include "ads/admob_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/house_ad_sdk.h"
#include "support/fake_ad_sdk.h"
#include "support/headless_engine.h"

using engine::AdSdk;
using engine::HouseAdSdk;
using Format = AdSdk::Format;
using Kind = AdSdk::Event::Kind;
using Mode = HouseAdSdk::Mode;

namespace {
// Turns seconds into steps, so it has to agree with the engine's fixed step.
constexpr int FPS = 60;

// The three volumes in the order the tests write them: {1, 0, 0} is music at 1, listener at 0 and
// ads at 0. Exact comparison works because the expected values are plain zeros and ones.
struct Sound {
    float music;
    float listener;
    float ads;
    bool operator==(const Sound&) const = default;
};
// Lets a failed comparison print readable volumes instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Sound& s)
{
    return out << "{music " << s.music << ", listener " << s.listener << ", ads " << s.ads << "}";
}

// The manager on its own: the audio manager, in-memory preferences, and the SDK the test installs.
class AdManager : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        engine::Log::Clear();
        engine::PlayerPrefs::UseStore(nullptr);
        // The listener volume is global and a test may end with a video still holding it down, so
        // each test sets it back to full.
        engine::AudioListener::SetVolume(1.0f);
        AudioManager::GetSharedInstance();
    }

    FakeAdSdk& UseFake()
    {
        auto sdk = std::make_unique<FakeAdSdk>();
        // AdSdk takes ownership of the object, so the returned reference is good only until
        // another SDK is installed.
        FakeAdSdk* raw = sdk.get();
        AdSdk::SetInstance(std::move(sdk));
        return *raw;
    }
    HouseAdSdk& UseHouse(Mode mode)
    {
        auto sdk = std::make_unique<HouseAdSdk>(mode);
        HouseAdSdk* raw = sdk.get();
        AdSdk::SetInstance(std::move(sdk));
        return *raw;
    }

    // The manager made and started; on the fake, both of its ads loaded.
    AdmobManager& Started(FakeAdSdk& sdk)
    {
        AdmobManager& manager = *AdmobManager::GetSharedInstance();
        // The manager makes its ads in its first frame, so their ids exist only after this step.
        // The second step below lets it hear that both are loaded.
        Step();
        sdk.Raise(manager.interstitial, Kind::Loaded);
        sdk.Raise(manager.rewardedAd, Kind::Loaded);
        Step();
        return manager;
    }
    // For the desktop SDK, which loads by itself: the caller gives enough time for the loads to
    // finish.
    AdmobManager& Started(double seconds)
    {
        AdmobManager& manager = *AdmobManager::GetSharedInstance();
        StepSeconds(seconds);
        return manager;
    }

    // Asks for a video; every callback notes its name and the game time it ran at.
    void Ask()
    {
        // Builds one callback per name. Only the pointer to the name is kept, so it has to be a
        // string literal. The two lists grow together: _callTimes[i] belongs to _calls[i].
        auto note = [this](const char* name) {
            return [this, name] {
                _calls.emplace_back(name);
                _callTimes.push_back(engine::Time::TimeNs());
            };
        };
        AdmobManager::GetSharedInstance()->ShowVideoAds(note("finish"), note("close"), note("failed"));
    }
    // The desktop SDK's video, loaded by the started manager (a second), then asked for.
    struct Watching {
        HouseAdSdk& sdk;
        AdmobManager& manager;
    };
    Watching WatchHouseVideo()
    {
        HouseAdSdk& sdk = UseHouse(Mode::House);
        AdmobManager& manager = Started(1.1);
        // The id is kept apart because manager.rewardedAd changes to the next video once this one
        // closes.
        _watching = manager.rewardedAd;
        Ask();
        return {sdk, manager};
    }
    std::vector<std::string> Calls() const { return _calls; }
    int64_t TimeOf(const std::string& name) const
    {
        // Gives the time of the first call with that name, or -1 if it was never called.
        for (size_t i = 0; i < _calls.size(); ++i) {
            if (_calls[i] == name) return _callTimes[i];
        }
        return -1;
    }

    static Sound Now()
    {
        return {AudioManager::_audioManager->_bgmVolume, engine::AudioListener::volume(),
                AdSdk::Instance().appVolume()};
    }
    // Adding 0.5 rounds to the nearest step, so a product slightly below a whole number loses no
    // frame: 0.1 s gives 6 steps and 1.1 s gives 66.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * FPS + 0.5)); }
    // Steps until the real SDK has raised an event of that kind (at most the given time); its game time.
    int64_t StepUntilRaised(Kind kind, double seconds)
    {
        // Always steps before it looks, so the returned time is that of the frame just run. It
        // counts only delivered events of the ad in _watching, which must be set beforehand; when
        // the time runs out it returns -1.
        for (int i = 0; i < static_cast<int>(seconds * FPS); ++i) {
            Step();
            for (const auto& raised : HouseAdSdk::Active()->record().events) {
                if (raised.event.kind == kind && raised.delivered && raised.event.ad == _watching)
                    return engine::Time::TimeNs();
            }
        }
        return -1;
    }
    // Counts the events of every ad, delivered or not, unlike StepUntilRaised.
    static int Raised(Kind kind)
    {
        int count = 0;
        for (const auto& raised : HouseAdSdk::Active()->record().events) count += raised.event.kind == kind ? 1 : 0;
        return count;
    }

    std::vector<std::string> _calls;
    std::vector<int64_t> _callTimes;
    AdSdk::AdId _watching = 0;
};

constexpr int64_t NS = 1'000'000'000;
// The tolerance for timed callbacks: they run on whole frames, so one may come up to a frame after
// its exact time.
constexpr int64_t FRAME = engine::Engine::FIXED_STEP_NS;
}  // namespace

// --- start-up

TEST_F(AdManager, StartsTheFrameAfterItIsMadeAndKeepsOneAdOfEachKindAcrossSceneLoads)
{
    FakeAdSdk& sdk = UseFake();
    AdmobManager& manager = *AdmobManager::GetSharedInstance();
    EXPECT_EQ(AdmobManager::GetSharedInstance(), &manager);
    EXPECT_EQ(manager.gameObject()->name(), "AdmobManager");
    EXPECT_TRUE(sdk.calls.empty());  // nothing before its first frame

    Step();
    // Compares the whole call list, so the order counts too: the pause setting comes before the
    // start-up, and each ad is loaded right after it is made.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"SetIOSAppPauseOnBackground false", "Initialize", "Create 1",
                                                   "Load 1", "Create 2", "Load 2"}));
    EXPECT_EQ(sdk.ads[manager.interstitial].format, Format::Interstitial);
    EXPECT_EQ(sdk.ads[manager.interstitial].adUnitId, AdmobManager::DEFAULT_INTERSTITIAL_UNIT);
    EXPECT_EQ(sdk.ads[manager.rewardedAd].format, Format::Rewarded);
    EXPECT_EQ(sdk.ads[manager.rewardedAd].adUnitId, AdmobManager::DEFAULT_REWARDED_UNIT);
    EXPECT_TRUE(engine::Log::Contains("Adapter: FakeAdapter, State: Ready, Description: ready for the test"));

    // An empty scene is enough: the test only needs the old scene to go away and shows that the
    // manager outlives it.
    engine::Engine::Instance().RegisterScene("Empty", [] {});
    engine::Engine::Instance().LoadSceneAsync("Empty");
    Step(2);
    EXPECT_EQ(AdmobManager::_sharedInstance, &manager);
    EXPECT_FALSE(manager.gameObject()->IsMarkedForDestroy());
    EXPECT_EQ(sdk.Count(Format::Rewarded), 1);  // no second start-up
}

// Only an adapter in state Ready releases the ads; anything else in the answer is logged and changes nothing.
struct AdapterCase {
    const char* name;
    std::vector<AdSdk::AdapterStatus> adapters;
    int adsMade;
    const char* logged;
};

class AdapterAnswer : public AdManager, public ::testing::WithParamInterface<AdapterCase> {};

TEST_P(AdapterAnswer, RequestsAdsOnlyWhenAnAdapterIsReady)
{
    FakeAdSdk& sdk = UseFake();
    // Set before the manager's first frame, because the fake gives these adapters as its answer to
    // the start-up.
    sdk.adapters = GetParam().adapters;
    AdmobManager::GetSharedInstance();
    Step(2);
    // Either both ads are made or neither: the expected sum is 2 or 0.
    EXPECT_EQ(sdk.Count(Format::Interstitial) + sdk.Count(Format::Rewarded), GetParam().adsMade);
    EXPECT_TRUE(engine::Log::Contains(GetParam().logged)) << GetParam().logged;

    Ask();  // nothing loaded: failed at once
    EXPECT_EQ(Calls(), std::vector<std::string>{"failed"});
}

// The cases cover an empty list, unready adapters with blank or broken texts, and one ready
// adapter placed after an unready one, which shows that the whole list is looked at.
INSTANTIATE_TEST_SUITE_P(
    AdManager, AdapterAnswer,
    ::testing::Values(
        AdapterCase{"Empty", {}, 0, "no ad adapter is ready (0 reported)"},
        AdapterCase{"Garbage",
                    {{"", false, ""}, {"\xff\xfe broken", false, std::string(3, '\0')}},
                    0,
                    "Adapter: (none), State: NotReady, Description: (none)"},
        AdapterCase{"OneReadyAmongGarbage", {{"", false, ""}, {"Late", true, "ok"}}, 2, "Adapter: Late, State: Ready"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the real desktop SDK

TEST_F(AdManager, InstantVideoClosesFirstThenFinishesHalfASecondAfterTheRewardWithTheSoundBack)
{
    // In this mode the ads load within the six frames given below.
    UseHouse(Mode::Instant);
    AdmobManager& manager = Started(0.1);
    _watching = manager.rewardedAd;
    ASSERT_TRUE(AdSdk::Instance().IsLoaded(_watching));

    Ask();
    EXPECT_EQ(Now(), (Sound{0, 0, 1}));  // down as the video starts
    const int64_t reward = StepUntilRaised(Kind::EarnedReward, 1);
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"close"});  // the close arrived with the reward
    EXPECT_EQ(TimeOf("close"), reward);
    EXPECT_NE(manager.rewardedAd, _watching);  // the next one is requested at the close

    // The sound comes back on the sixth frame after the close, 6 / 60 = 0.1 s. Five frames are
    // still silent, and the single step after them brings all three volumes back.
    Step(5);
    EXPECT_EQ(Now(), (Sound{0, 0, 1}));
    Step();
    EXPECT_EQ(Now(), (Sound{1, 1, 1}));  // 0.1 s after the close
    StepSeconds(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"close", "finish"}));
    // The finish has to fall between 0.5 s after the reward and one frame later. Together with the
    // order of the calls, this shows that closing first neither loses nor hurries it.
    EXPECT_GE(TimeOf("finish") - reward, NS / 2);
    EXPECT_LT(TimeOf("finish") - reward, NS / 2 + FRAME);
    EXPECT_TRUE(AdSdk::Instance().IsLoaded(manager.rewardedAd));
    EXPECT_EQ(manager.CallbackCalls(), (std::vector<std::string>{"close", "finish"}));
}

TEST_F(AdManager, HouseVideoWatchedToTheEndFinishesBeforeThePlayerClosesIt)
{
    auto [sdk, manager] = WatchHouseVideo();
    // Taken right after Ask with no step between, so it is the moment the video was started.
    const int64_t shown = engine::Time::TimeNs();
    // The limit of 16 s is a little longer than the video, so a missing reward gives -1 instead of
    // an endless loop.
    const int64_t reward = StepUntilRaised(Kind::EarnedReward, 16);
    ASSERT_GT(reward, 0);
    EXPECT_GE(reward - shown, HouseAdSdk::VIDEO_NS);
    EXPECT_TRUE(Calls().empty());

    // Half a second after the reward brings the finish, but the sound is still down; it needs
    // another 0.1 s.
    StepSeconds(0.5);
    EXPECT_EQ(Calls(), std::vector<std::string>{"finish"});
    EXPECT_EQ(Now(), (Sound{0, 0, 1}));
    StepSeconds(0.1);
    EXPECT_EQ(Now(), (Sound{1, 1, 1}));     // 0.1 s after the finish
    EXPECT_TRUE(manager.IsVideoShowing());  // still up, waiting for its close button

    // Stands for the player pressing the close button; the close callback arrives with the next
    // frame.
    sdk.RequestClose(_watching);
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"finish", "close"}));
    EXPECT_FALSE(manager.IsVideoShowing());
    // A load takes a second in this mode, so 1.1 s is enough for the next video to be ready.
    StepSeconds(1.1);
    EXPECT_NE(manager.rewardedAd, _watching);
    EXPECT_TRUE(sdk.IsLoaded(manager.rewardedAd));
}

TEST_F(AdManager, HouseVideoClosedEarlyGivesNoRewardAndLoadsTheNext)
{
    auto [sdk, manager] = WatchHouseVideo();
    // Five seconds is well short of the video's length, so no reward has been earned when it is
    // closed.
    StepSeconds(5);
    sdk.RequestClose(_watching);
    Step();
    EXPECT_EQ(Calls(), std::vector<std::string>{"close"});
    // The same 0.1 s as after a finish, here counted from the close: five frames silent, the sixth
    // with sound.
    Step(5);
    EXPECT_EQ(Now(), (Sound{0, 0, 1}));
    Step();
    EXPECT_EQ(Now(), (Sound{1, 1, 1}));
    // Longer than a whole video, so a reward still running in secret would have come by now.
    StepSeconds(20);
    EXPECT_EQ(Calls(), std::vector<std::string>{"close"});  // never a finish
    EXPECT_EQ(Raised(Kind::EarnedReward), 0);
    EXPECT_TRUE(sdk.IsLoaded(manager.rewardedAd));
    EXPECT_NE(manager.rewardedAd, _watching);
}

// The program sent to the background mid-video: the video holds still, and its reward comes once, after it.
TEST_F(AdManager, HouseVideoPausedInTheBackgroundLosesNothingAndGrantsOnce)
{
    auto [sdk, manager] = WatchHouseVideo();
    StepSeconds(10);
    engine::Engine::Instance().SetApplicationPause(true);
    // Ten seconds were watched before the pause. If the background time counted, the total of 30 s
    // would be past the end and the reward would have been raised.
    StepSeconds(20);
    EXPECT_EQ(Raised(Kind::EarnedReward), 0);
    EXPECT_EQ(Now(), (Sound{0, 0, 1}));
    engine::Engine::Instance().SetApplicationPause(false);
    // Now 14 s have been watched, still short of the end. The 2 s that follow cover both the end
    // of the video and the half second before the finish.
    StepSeconds(4);
    EXPECT_TRUE(Calls().empty());
    StepSeconds(2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"finish"});
    sdk.RequestClose(_watching);
    StepSeconds(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"finish", "close"}));
    EXPECT_EQ(Raised(Kind::EarnedReward), 1);
    // The manager's own list agrees: one finish and one close, nothing repeated by the pause.
    EXPECT_EQ(manager.CallbackCalls().size(), 2u);
}

// No video to show: the failed callback runs before ShowVideoAds returns, the sound is not touched, and nothing
// is loaded again.
struct NoVideoCase {
    const char* name;
    Mode mode;
    int adsMade;
    const char* logged;
};

class NoVideo : public AdManager, public ::testing::WithParamInterface<NoVideoCase> {};

TEST_P(NoVideo, FailsAtOnceWithoutTouchingTheSound)
{
    UseHouse(GetParam().mode);
    // Longer than the second a load takes, so in the NoFill cases both failures have already
    // arrived when the checks begin.
    AdmobManager& manager = Started(1.5);
    EXPECT_EQ(static_cast<int>(HouseAdSdk::Active()->record().ads.size()), GetParam().adsMade);
    EXPECT_TRUE(engine::Log::Contains(GetParam().logged)) << GetParam().logged;
    // Taken before the video and the interstitial are asked for, so the last check sees only the
    // events those two requests caused.
    const uint64_t events = HouseAdSdk::Active()->record().eventCount;

    Ask();
    // No step since Ask, which proves that the callback ran inside the call.
    EXPECT_EQ(Calls(), std::vector<std::string>{"failed"});
    EXPECT_EQ(Now(), (Sound{1, 1, 1}));
    manager.ShowInterstitialAd();
    StepSeconds(5);
    EXPECT_EQ(Calls(), std::vector<std::string>{"failed"});
    EXPECT_EQ(Now(), (Sound{1, 1, 1}));
    // No retry: the failed loads are all there is (an interstitial asked for anyway is refused by the SDK).
    EXPECT_EQ(Raised(Kind::Loaded) + Raised(Kind::Opening), 0);
    // With two ads made, the interstitial request adds one event, the refusal. With none made
    // there is nothing to refuse and the count stays the same.
    EXPECT_EQ(HouseAdSdk::Active()->record().eventCount, events + (GetParam().adsMade ? 1u : 0u));
}

// NoFill and NoFillResponse run the same mode and differ only in the log line they look for.
INSTANTIATE_TEST_SUITE_P(AdManager, NoVideo,
                         ::testing::Values(NoVideoCase{"NoFill", Mode::NoFill, 2, "Load error string: No fill."},
                                           NoVideoCase{"NoFillResponse", Mode::NoFill, 2,
                                                       "Response info: { \"Response ID\""},
                                           NoVideoCase{"NotReady", Mode::NotReady, 0, "no ad adapter is ready"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManager, InterstitialShownOnRequestIsReplacedWhenClosedAndLeavesTheSoundAlone)
{
    UseHouse(Mode::Instant);
    AdmobManager& manager = Started(0.1);
    // Kept to compare with later, because the manager puts a new id in its place after the close.
    const AdSdk::AdId first = manager.interstitial;
    manager.ShowInterstitialAd();
    // Twelve frames are enough in this mode for the ad to open, to close and for its replacement
    // to load.
    StepSeconds(0.2);
    EXPECT_EQ(Raised(Kind::Opening), 1);
    EXPECT_EQ(Raised(Kind::Closed), 1);
    EXPECT_NE(manager.interstitial, first);
    EXPECT_TRUE(AdSdk::Instance().IsLoaded(manager.interstitial));
    EXPECT_EQ(HouseAdSdk::Active()->record().ads.size(), 2u);  // the closed one is gone
    EXPECT_EQ(Now(), (Sound{1, 1, 1}));
    // Only videos have callbacks, so an interstitial leaves this list empty.
    EXPECT_TRUE(manager.CallbackCalls().empty());
}

// --- sound

struct MuteCase {
    const char* name;
    bool musicOff;
    bool effectsOff;
    // The volumes while the video is up, then those after its close has been handled.
    Sound during;
    Sound after;
};

class MuteSettings : public AdManager, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(MuteSettings, AVideoLeavesSwitchedOffSoundAloneAndPlaysSilentThen)
{
    const MuteCase& c = GetParam();
    // The switches are set before the video starts, since the manager goes by them when it turns
    // the sound down.
    AudioManager::GetSharedInstance()->SetMute(c.musicOff);
    AudioManager::GetSharedInstance()->SetSfxMute(c.effectsOff);
    FakeAdSdk& sdk = UseFake();
    AdmobManager& manager = Started(sdk);
    const AdSdk::AdId video = manager.rewardedAd;
    Ask();
    EXPECT_EQ(Now(), c.during);
    sdk.Raise(video, Kind::Closed);
    // Twice the 0.1 s the sound needs to come back, so a volume that is still 0 here is meant to
    // stay 0.
    StepSeconds(0.2);
    EXPECT_EQ(Now(), c.after);
}

// A volume whose sound is switched off is left as it was. With MusicOff the music value stays 1
// throughout while the listener goes down and comes back; with EffectsOff the listener is 0 before
// and after. The ad plays with sound only when both are on.
INSTANTIATE_TEST_SUITE_P(AdManager, MuteSettings,
                         ::testing::Values(MuteCase{"AllOn", false, false, {0, 0, 1}, {1, 1, 1}},
                                           MuteCase{"MusicOff", true, false, {1, 0, 0}, {1, 1, 0}},
                                           MuteCase{"EffectsOff", false, true, {0, 0, 0}, {1, 0, 0}},
                                           MuteCase{"BothOff", true, true, {1, 0, 0}, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a misbehaving SDK

TEST_F(AdManager, EventsOutOfOrderNeverGrantTwiceNorCallAScreenThatDidNotAsk)
{
    FakeAdSdk& sdk = UseFake();
    AdmobManager& manager = *AdmobManager::GetSharedInstance();
    // Started is not used here, because it would report the ads as loaded and the first part needs
    // a video that never was.
    Step();
    const AdSdk::AdId video = manager.rewardedAd;
    // Closed and rewarded before it ever loaded or showed: nobody asked, nothing is reloaded.
    sdk.Raise(video, Kind::Closed);
    sdk.Raise(video, Kind::EarnedReward);
    sdk.Raise(manager.interstitial, Kind::EarnedReward);
    sdk.AnswerInitialize();  // and a second start-up answer
    // One second is longer than the delay of a finish, so a callback wrongly set going by these
    // events would show up in the list.
    StepSeconds(1);
    EXPECT_TRUE(manager.CallbackCalls().empty());
    EXPECT_EQ(sdk.Count(Format::Rewarded), 1);
    EXPECT_EQ(sdk.Count(Format::Interstitial), 1);
    EXPECT_TRUE(engine::Log::Contains("for a video that is not showing; ignored"));
    EXPECT_TRUE(engine::Log::Contains("an interstitial event (EarnedReward) it does not expect"));
    EXPECT_TRUE(engine::Log::Contains("answered its start-up a second time"));

    // Shown once, rewarded twice, closed twice: one finish, one close, one reload.
    sdk.Raise(video, Kind::Loaded);
    Step();
    Ask();
    // All five events are raised before a single frame runs. The close is reported at once and the
    // finish half a second after the reward, so close comes first in the list although the reward
    // was raised first.
    sdk.Raise(video, Kind::EarnedReward);
    sdk.Raise(video, Kind::EarnedReward);
    sdk.Raise(video, Kind::Closed);
    sdk.Raise(video, Kind::Closed);
    sdk.Raise(video, Kind::EarnedReward);  // even after its close
    StepSeconds(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"close", "finish"}));
    // The first video and one replacement: the second close did not request another.
    EXPECT_EQ(sdk.Count(Format::Rewarded), 2);
    EXPECT_TRUE(engine::Log::Contains("a second reward event for one video; ignored"));

    // The replaced video's late reward is heard (it is kept one round) but counts no more.
    sdk.Raise(video, Kind::EarnedReward);
    StepSeconds(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"close", "finish"}));
}

TEST_F(AdManager, AVideoThatFailsToShowReportsFailedAndBringsTheSoundBack)
{
    FakeAdSdk& sdk = UseFake();
    AdmobManager& manager = Started(sdk);
    const AdSdk::AdId first = manager.rewardedAd;
    Ask();
    sdk.Raise(first, Kind::FailedToShow);
    // The failure is reported in the next frame, but the sound stays down for the usual 0.1 s
    // after it.
    Step();
    EXPECT_EQ(Calls(), std::vector<std::string>{"failed"});
    EXPECT_EQ(Now(), (Sound{0, 0, 1}));
    StepSeconds(0.1);
    EXPECT_EQ(Now(), (Sound{1, 1, 1}));
    EXPECT_EQ(sdk.Count(Format::Rewarded), 1);  // not requested again
    sdk.Raise(first, Kind::Closed);             // a close after the failure is not this video's end
    Step();
    EXPECT_EQ(Calls(), std::vector<std::string>{"failed"});
    Ask();  // the used-up video is not shown again
    // Checked without a step: a refused video calls failed before ShowVideoAds returns.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"failed", "failed"}));
}

TEST_F(AdManager, AFailedReloadAfterAVideoTellsThatVideosScreenAndLogsTheSdkAnswer)
{
    FakeAdSdk& sdk = UseFake();
    AdmobManager& manager = Started(sdk);
    Ask();
    sdk.Raise(manager.rewardedAd, Kind::Closed);
    Step();
    // Read after the close has been handled, so this is the id of the replacement and no longer
    // the video that was shown.
    const AdSdk::AdId reload = manager.rewardedAd;
    sdk.Raise(reload, Kind::FailedToLoad);
    sdk.Raise(manager.interstitial, Kind::FailedToLoad);
    StepSeconds(1);
    // Ask has run only once, so the failed here comes from the reload: the manager still holds the
    // callbacks of the last video and tells that screen.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"close", "failed"}));
    EXPECT_TRUE(engine::Log::Contains("Load error string: fake error"));
    EXPECT_TRUE(engine::Log::Contains("Response info: fake response"));
    EXPECT_EQ(sdk.ads[reload].loads, 1);  // no retry
    // The failed interstitial is not made again either; one is all there ever was.
    EXPECT_EQ(sdk.Count(Format::Interstitial), 1);
    Ask();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"close", "failed", "failed"}));
}

TEST_F(AdManager, AnswersAfterTheManagerIsGoneAreIgnoredAndANewOneStartsAfresh)
{
    FakeAdSdk& sdk = UseFake();
    // The fake goes on passing events for destroyed ads, which puts the manager's own handling of
    // late answers to the test.
    sdk.deliverToDestroyed = true;
    // Holds back the start-up answer, so the test gives it by hand below and can give it once more
    // after the manager is gone.
    sdk.answerInitialize = false;
    AdmobManager* manager = AdmobManager::GetSharedInstance();
    Step();
    sdk.AnswerInitialize();
    Step();
    const AdSdk::AdId video = manager->rewardedAd;
    sdk.Raise(video, Kind::Loaded);
    Step();
    Ask();
    // Destroyed while the video is up and its callbacks are still waiting. The object goes in the
    // next step, after which the manager pointer must not be used; the video's id was copied for
    // that reason.
    engine::GameObject::Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(AdmobManager::_sharedInstance, nullptr);
    EXPECT_TRUE(sdk.ads[video].destroyed);

    sdk.Raise(video, Kind::EarnedReward);
    sdk.Raise(video, Kind::Closed);
    sdk.AnswerInitialize();
    StepSeconds(1);
    // None of the waiting callbacks may run any more, since the screen that asked could be gone as
    // well.
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(engine::Log::Contains("an ad event (EarnedReward) came after the manager was destroyed; ignored"));
    EXPECT_TRUE(engine::Log::Contains("answered its start-up after the manager was destroyed"));

    sdk.answerInitialize = true;
    AdmobManager& fresh = *AdmobManager::GetSharedInstance();
    Step(2);
    EXPECT_NE(fresh.rewardedAd, video);
    // The count includes destroyed ads: one from the old manager and one from the new.
    EXPECT_EQ(sdk.Count(Format::Rewarded), 2);
}
