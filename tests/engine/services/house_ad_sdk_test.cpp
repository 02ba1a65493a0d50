/*
 * Drives the ad SDK through a headless engine, frame by frame, and checks which events come back,
 * on which frame and on which thread. Use installs a fresh SDK in the wanted mode, Make creates an
 * ad whose handler records into _events and _last, and Step runs the frames on which events are
 * delivered. Tests clear _events between phases and mostly compare the whole list, so an extra or
 * early event fails them as well as a missing one. The second fixture adds a fake presenter,
 * through which it reads the countdown and presses the close button.
 */
#include "engine/services/house_ad_sdk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/core/build_settings.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "support/headless_engine.h"

using engine::AdSdk;
using engine::HouseAdSdk;
using Kind = AdSdk::Event::Kind;
using Mode = HouseAdSdk::Mode;

namespace {

// Draws nothing; remembers what the SDK asked of it.
class FakePresenter : public HouseAdSdk::Presenter {
public:
    void Open(const HouseAdSdk::ShownAd& ad, std::function<void()> close) override
    {
        ++opened;
        last = ad;
        // Kept so that a test can press the button at a moment of its choosing, even after the
        // overlay has closed.
        closeButton = std::move(close);
    }
    // Replaces the copy taken by Open, so after a Step last holds the newest countdown, pause,
    // closable and reward state.
    void Refresh(const HouseAdSdk::ShownAd& ad) override { last = ad; }
    void Close() override { ++closed; }

    int opened = 0;
    int closed = 0;
    HouseAdSdk::ShownAd last;
    std::function<void()> closeButton;
};

// Step(60) advances engine time by 1.0 s and Step(59) by 59/60 = 0.983 s; the timing tests rest on
// this.
constexpr int FRAMES_PER_SECOND = 60;

class HouseAdSdkTest : public HeadlessEngine {
protected:
    void TearDown() override
    {
        // The presenter belongs to the class and not to one SDK instance, so it is taken out here
        // and not left for the next test.
        HouseAdSdk::SetPresenter(nullptr);
        HeadlessEngine::TearDown();
    }

    // The returned pointer gives access to calls on the concrete type, such as record().
    // SetInstance takes ownership, so the pointer must not be used after the next Use,
    // SetInstance(nullptr) or engine shutdown.
    HouseAdSdk* Use(Mode mode)
    {
        auto sdk = std::make_unique<HouseAdSdk>(mode);
        // Taken before the move, which leaves sdk null.
        HouseAdSdk* raw = sdk.get();
        AdSdk::SetInstance(std::move(sdk));
        return raw;
    }

    // An ad whose every event lands in _events, checked to arrive on this (the frame loop's) thread.
    AdSdk::AdId Make(AdSdk::Format format)
    {
        return AdSdk::Instance().Create(format, "unit", [this](const AdSdk::Event& e) {
            EXPECT_EQ(std::this_thread::get_id(), _frameThread);
            _events.push_back(e.kind);
            _last = e;
        });
    }

    // Needs a mode whose loads succeed within a second, such as House. Clearing _events at the end
    // also drops what earlier ads recorded, so a caller's list starts with what its own Show
    // raises.
    AdSdk::AdId MakeLoaded(AdSdk::Format format)
    {
        const AdSdk::AdId ad = Make(format);
        AdSdk::Instance().Load(ad);
        Step(FRAMES_PER_SECOND);
        EXPECT_TRUE(AdSdk::Instance().IsLoaded(ad));
        _events.clear();
        return ad;
    }

    // Uses up one frame for the key-down and only queues the key-up, which the caller's next Step
    // picks up. Tests that count frames must include that one.
    void PressBack()
    {
        engine::Input::QueueEvent({engine::InputEvent::Type::KeyDown, {}, engine::Key::Escape});
        Step();
        engine::Input::QueueEvent({engine::InputEvent::Type::KeyUp, {}, engine::Key::Escape});
    }

    std::thread::id _frameThread = std::this_thread::get_id();
    std::vector<Kind> _events;
    AdSdk::Event _last;
};

using Events = std::vector<Kind>;

// Being ready says nothing about fill: NoFill starts up ready although its loads fail, and only
// NotReady reports HouseAds as not ready. The second adapter is not ready in any of the four
// modes.
TEST_F(HouseAdSdkTest, StartUpAnswersOnALaterFrameWithTheAdaptersOfTheMode)
{
    const struct {
        Mode mode;
        bool houseReady;
    } cases[] = {{Mode::House, true}, {Mode::NoFill, true}, {Mode::Instant, true}, {Mode::NotReady, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(HouseAdSdk::ModeName(c.mode));
        Use(c.mode);
        std::vector<AdSdk::AdapterStatus> answer;
        int calls = 0;
        AdSdk::Instance().Initialize([&](const std::vector<AdSdk::AdapterStatus>& adapters) {
            EXPECT_EQ(std::this_thread::get_id(), _frameThread);
            answer = adapters;
            ++calls;
        });
        EXPECT_EQ(calls, 0) << "answered inline";
        Step();
        ASSERT_EQ(calls, 1);
        ASSERT_EQ(answer.size(), 2u);
        EXPECT_EQ(answer[0].name, "HouseAds");
        EXPECT_EQ(answer[0].ready, c.houseReady);
        EXPECT_FALSE(answer[1].ready);
        for (const auto& adapter : answer) EXPECT_FALSE(adapter.description.empty());
        // Idle frames, to show that the callback fires once and not on each frame.
        Step(3);
        EXPECT_EQ(calls, 1);
    }
}

// Each stage takes one frame. Load, then a frame, gives Loaded; Show, then a frame, gives Opening;
// one more frame gives the ending, where a rewarded ad raises EarnedReward and Closed together, in
// that order.
TEST_F(HouseAdSdkTest, InstantModeRunsAWholeAdOverTheNextFrames)
{
    Use(Mode::Instant);
    const struct {
        AdSdk::Format format;
        Events ending;
    } cases[] = {{AdSdk::Format::Rewarded, {Kind::EarnedReward, Kind::Closed}},
                 {AdSdk::Format::Interstitial, {Kind::Closed}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(HouseAdSdk::FormatName(c.format));
        _events.clear();
        const AdSdk::AdId ad = Make(c.format);
        AdSdk::Instance().Load(ad);
        EXPECT_TRUE(_events.empty());
        Step();
        EXPECT_EQ(_events, Events{Kind::Loaded});
        EXPECT_TRUE(AdSdk::Instance().IsLoaded(ad));

        _events.clear();
        AdSdk::Instance().Show(ad);
        // The loaded flag drops inside Show itself, a frame before Opening arrives.
        EXPECT_FALSE(AdSdk::Instance().IsLoaded(ad));
        EXPECT_TRUE(_events.empty()) << "a show is the thread's work, not the caller's";
        Step();
        EXPECT_EQ(_events, Events{Kind::Opening});
        _events.clear();
        Step();
        EXPECT_EQ(_events, c.ending);
        if (c.format == AdSdk::Format::Rewarded) {
            EXPECT_EQ(_last.kind, Kind::Closed);
        }
        Step(3);
        EXPECT_EQ(_events, c.ending);
    }
}

TEST_F(HouseAdSdkTest, RewardCarriesAmountAndType)
{
    Use(Mode::Instant);
    AdSdk::Event reward;
    // Picks out the reward event by kind. The _last that Make fills would not do, because Closed
    // follows EarnedReward in the same frame and overwrites it.
    const AdSdk::AdId ad = AdSdk::Instance().Create(AdSdk::Format::Rewarded, "unit", [&](const AdSdk::Event& e) {
        if (e.kind == Kind::EarnedReward) reward = e;
    });
    AdSdk::Instance().Load(ad);
    Step();
    AdSdk::Instance().Show(ad);
    // The first frame brings Opening, the second the reward.
    Step(2);
    EXPECT_EQ(reward.ad, ad);
    EXPECT_GT(reward.rewardAmount, 0);
    EXPECT_FALSE(reward.rewardType.empty());
}

// Frame 60 is the boundary: no event after 59 frames, the outcome after 60. NoFill waits just as
// long as House before it fails.
TEST_F(HouseAdSdkTest, LoadsCompleteOneSecondOfEngineTimeLater)
{
    for (Mode mode : {Mode::House, Mode::NoFill}) {
        SCOPED_TRACE(HouseAdSdk::ModeName(mode));
        Use(mode);
        _events.clear();
        const AdSdk::AdId ad = Make(AdSdk::Format::Rewarded);
        AdSdk::Instance().Load(ad);
        Step(FRAMES_PER_SECOND - 1);  // 0.983 s
        EXPECT_TRUE(_events.empty());
        EXPECT_FALSE(AdSdk::Instance().IsLoaded(ad));
        Step();  // 1.000 s
        if (mode == Mode::House) {
            EXPECT_EQ(_events, Events{Kind::Loaded});
            EXPECT_TRUE(AdSdk::Instance().IsLoaded(ad));
        } else {
            EXPECT_EQ(_events, Events{Kind::FailedToLoad});
            EXPECT_FALSE(AdSdk::Instance().IsLoaded(ad));
            EXPECT_FALSE(_last.error.empty());
            EXPECT_FALSE(_last.responseInfo.empty());
        }
    }
}

TEST_F(HouseAdSdkTest, EventsAreDeliveredInOrderAndThoseOfADestroyedAdAreDropped)
{
    Use(Mode::Instant);
    std::vector<std::pair<int, Kind>> seen;
    // name is copied into the handler because make has returned by the time an event arrives; seen
    // lives until the test ends, so a reference is enough.
    const auto make = [&](int name) {
        return AdSdk::Instance().Create(AdSdk::Format::Interstitial, "unit", [&seen, name](const AdSdk::Event& e) {
            seen.push_back({name, e.kind});
        });
    };
    const AdSdk::AdId first = make(1);
    const AdSdk::AdId second = make(2);
    const AdSdk::AdId third = make(3);
    // Loaded in the order 3, 1, 2, so events sorted by creation instead of by request would be
    // noticed.
    AdSdk::Instance().Load(third);
    AdSdk::Instance().Load(first);
    AdSdk::Instance().Load(second);
    AdSdk::Instance().Destroy(second);  // its load was raised or not: either way it must not arrive
    Step();
    EXPECT_EQ(seen, (std::vector<std::pair<int, Kind>>{{3, Kind::Loaded}, {1, Kind::Loaded}}));
    EXPECT_FALSE(AdSdk::Instance().IsLoaded(second));

    // Raised on the thread before the destroy, dropped at the hand-over.
    Use(Mode::House);
    seen.clear();
    const AdSdk::AdId late = make(4);
    AdSdk::Instance().Load(late);
    // The ad is destroyed after 59 frames with its load not yet delivered; the two frames after
    // that go past the one-second mark.
    Step(FRAMES_PER_SECOND - 1);
    AdSdk::Instance().Destroy(late);
    Step(2);
    EXPECT_TRUE(seen.empty());
    // A handler that destroys its own ad stops the rest of that ad's events.
    Use(Mode::Instant);
    const AdSdk::AdId self = AdSdk::Instance().Create(AdSdk::Format::Rewarded, "unit", [&](const AdSdk::Event& e) {
        seen.push_back({5, e.kind});
        // The ad is removed while one of its own events is being handled. In Instant mode the next
        // frame would bring EarnedReward and Closed, and neither may arrive.
        if (e.kind == Kind::Opening) AdSdk::Instance().Destroy(e.ad);
    });
    AdSdk::Instance().Load(self);
    Step();
    AdSdk::Instance().Show(self);
    Step(3);
    EXPECT_EQ(seen, (std::vector<std::pair<int, Kind>>{{5, Kind::Loaded}, {5, Kind::Opening}}));
}

TEST_F(HouseAdSdkTest, ReplacingOrShuttingDownTheSdkDropsItsEventsSafely)
{
    Use(Mode::House);
    AdSdk::Instance().Load(Make(AdSdk::Format::Rewarded));
    Step(FRAMES_PER_SECOND / 2);
    Use(Mode::House);  // the old one's load is still due
    // The replaced SDK's load had half a second left, so two seconds are ample. The new SDK has no
    // ads, which means that an event here could only come from the old one.
    Step(2 * FRAMES_PER_SECOND);
    EXPECT_TRUE(_events.empty());

    // A handler that replaces the SDK while its events are being delivered.
    Use(Mode::Instant);
    int delivered = 0;
    // Three loads come due on the same frame, so two events are still waiting when the first
    // handler removes the SDK. Delivery has to stop there, leaving delivered at 1.
    for (int i = 0; i < 3; ++i) {
        const AdSdk::AdId ad = AdSdk::Instance().Create(AdSdk::Format::Interstitial, "unit", [&](const AdSdk::Event&) {
            ++delivered;
            AdSdk::SetInstance(nullptr);
        });
        AdSdk::Instance().Load(ad);
    }
    Step();
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(AdSdk::Existing(), nullptr);

    // The engine shutting down with loads in flight.
    Use(Mode::House);
    AdSdk::Instance().Load(Make(AdSdk::Format::Interstitial));
    engine::Engine::Instance().Shutdown();
    EXPECT_EQ(AdSdk::Existing(), nullptr);
    // Frames can still be stepped after Shutdown; these carry the clock past the second that the
    // load needed.
    Step(2 * FRAMES_PER_SECOND);
    EXPECT_TRUE(_events.empty());
}

TEST_F(HouseAdSdkTest, ShowingAnUnloadedAdOrASecondAdFails)
{
    Use(Mode::House);
    const AdSdk::AdId unloaded = Make(AdSdk::Format::Rewarded);
    // Show reports no failure to its caller directly; it comes as an event on the next frame, with
    // an error text.
    AdSdk::Instance().Show(unloaded);
    Step();
    EXPECT_EQ(_events, Events{Kind::FailedToShow});
    EXPECT_FALSE(_last.error.empty());

    // This ad stays loaded through the 60 frames that second takes to load.
    const AdSdk::AdId first = MakeLoaded(AdSdk::Format::Interstitial);
    const AdSdk::AdId second = MakeLoaded(AdSdk::Format::Rewarded);
    AdSdk::Instance().Show(first);
    // Both calls fall between the same two frames. The first ad takes the screen, and the second
    // is refused because one is already showing.
    AdSdk::Instance().Show(second);
    Step();
    EXPECT_EQ(_events, (Events{Kind::Opening, Kind::FailedToShow}));
    EXPECT_EQ(_last.ad, second);
    EXPECT_TRUE(AdSdk::Instance().IsLoaded(second)) << "turned away, not used up";
}

// Starts each test with a presenter in place, so that ShowLoaded can bring an ad to the point
// where its overlay is open.
class HouseAdSdkShownTest : public HouseAdSdkTest {
protected:
    void SetUp() override
    {
        HouseAdSdkTest::SetUp();
        HouseAdSdk::SetPresenter(_presenter);
        // House mode is needed here, since ads in Instant mode open no overlay.
        _sdk = Use(Mode::House);
    }

    // Returns after the first shown frame, which counts towards the ad's time. It expects opened
    // to be exactly 1, so a test that shows another ad must set the counter back to 0 first.
    AdSdk::AdId ShowLoaded(AdSdk::Format format)
    {
        const AdSdk::AdId ad = MakeLoaded(format);
        AdSdk::Instance().Show(ad);
        Step();
        EXPECT_EQ(_events, Events{Kind::Opening});
        EXPECT_EQ(_presenter->opened, 1);
        _events.clear();
        return ad;
    }

    // Held here as well, so that tests can still read it once the SDK has gone.
    std::shared_ptr<FakePresenter> _presenter = std::make_shared<FakePresenter>();
    // Not owned: valid only while the SDK from SetUp stays installed.
    HouseAdSdk* _sdk = nullptr;
};

TEST_F(HouseAdSdkShownTest, AVideoRewardsOnlyAtItsEndThenClosesWhenThePlayerCloses)
{
    const AdSdk::AdId ad = ShowLoaded(AdSdk::Format::Rewarded);
    EXPECT_EQ(_sdk->record().showing, ad);
    // ShowLoaded already spent one frame, so 1 + 898 = 899 of the video's 900 frames have been
    // shown.
    Step(15 * FRAMES_PER_SECOND - 2);  // 14.98 s shown
    EXPECT_TRUE(_events.empty());
    EXPECT_GT(_presenter->last.secondsLeft, 0.0);
    EXPECT_FALSE(_presenter->last.rewardEarned);
    Step();  // 15.0 s
    EXPECT_EQ(_events, Events{Kind::EarnedReward});
    EXPECT_TRUE(_presenter->last.rewardEarned);
    // Compared exactly: the countdown stops at zero and does not slip below it.
    EXPECT_EQ(_presenter->last.secondsLeft, 0.0);
    Step(FRAMES_PER_SECOND);
    EXPECT_EQ(_events, Events{Kind::EarnedReward}) << "the video waits for the player";
    EXPECT_EQ(_presenter->closed, 0);

    _presenter->closeButton();
    Step();
    EXPECT_EQ(_events, (Events{Kind::EarnedReward, Kind::Closed}));
    EXPECT_EQ(_presenter->closed, 1);
    // 0 stands for no ad on screen.
    EXPECT_EQ(_sdk->record().showing, 0u);
}

TEST_F(HouseAdSdkShownTest, ClosingAVideoEarlyByButtonOrBackKeyGivesNoReward)
{
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        ShowLoaded(AdSdk::Format::Rewarded);
        // 1 + 300 frames, about 5 of the 15 seconds: closable already, but with no reward earned.
        Step(5 * FRAMES_PER_SECOND);
        EXPECT_TRUE(_presenter->last.closable);
        if (backKey) {
            PressBack();
        } else {
            _presenter->closeButton();
        }
        Step();
        EXPECT_EQ(_events, Events{Kind::Closed});
        // Runs past the time at which the video would have ended, to show that its countdown does
        // not go on after the close and hand out the reward late.
        Step(15 * FRAMES_PER_SECOND);
        EXPECT_EQ(_events, Events{Kind::Closed});
        // ShowLoaded in the second round expects a count of 1 again.
        _presenter->opened = 0;
        _events.clear();
    }
}

TEST_F(HouseAdSdkShownTest, PauseStopsTheCountdown)
{
    ShowLoaded(AdSdk::Format::Rewarded);
    Step(10 * FRAMES_PER_SECOND);
    const double left = _presenter->last.secondsLeft;
    engine::Engine::Instance().SetApplicationPause(true);
    // Twice the video's whole length, so a countdown that ignored the pause would certainly have
    // ended.
    Step(30 * FRAMES_PER_SECOND);
    EXPECT_TRUE(_events.empty());
    EXPECT_TRUE(_presenter->last.paused);
    EXPECT_DOUBLE_EQ(_presenter->last.secondsLeft, left);
    engine::Engine::Instance().SetApplicationPause(false);
    // Only unpaused frames count: 1 + 600 before the pause and 298 after it make 899, and the next
    // one is the 900th, which earns the reward.
    Step(5 * FRAMES_PER_SECOND - 2);
    EXPECT_TRUE(_events.empty());
    Step();
    EXPECT_EQ(_events, Events{Kind::EarnedReward});
}

TEST_F(HouseAdSdkShownTest, AnInterstitialClosesOnlyAfterThreeSeconds)
{
    const AdSdk::AdId ad = ShowLoaded(AdSdk::Format::Interstitial);  // one frame shown
    // 1 + 177 = 178 frames; PressBack steps the 179th itself, so both attempts to close fall
    // inside the locked three seconds.
    Step(3 * FRAMES_PER_SECOND - 3);
    PressBack();  // 2.983 s
    _presenter->closeButton();
    EXPECT_FALSE(_presenter->last.closable);
    EXPECT_GT(_presenter->last.secondsLeft, 0.0);
    Step();  // 3.0 s
    // Early presses are dropped and not saved up: at 3.0 s the ad becomes closable, yet it stays
    // until it is asked again.
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(_sdk->record().showing, ad);
    EXPECT_TRUE(_presenter->last.closable);

    PressBack();
    Step();
    EXPECT_EQ(_events, Events{Kind::Closed});
    EXPECT_EQ(_presenter->closed, 1);
}

TEST_F(HouseAdSdkShownTest, TheOverlayClosesWhenItsAdIsDestroyedOrTheSdkGoes)
{
    const AdSdk::AdId ad = ShowLoaded(AdSdk::Format::Rewarded);
    AdSdk::Instance().Destroy(ad);
    Step();
    EXPECT_EQ(_presenter->closed, 1);
    // Destroying a showing ad closes its overlay but raises no Closed, as events of a destroyed ad
    // are not delivered.
    EXPECT_TRUE(_events.empty());

    _presenter->opened = 0;
    ShowLoaded(AdSdk::Format::Interstitial);
    AdSdk::SetInstance(nullptr);
    // Checked before any Step, so the overlay must close while the SDK is being removed. The count
    // is one from the destroy above plus this one.
    EXPECT_EQ(_presenter->closed, 2);
    // The presenter's callback has outlived the SDK that made it, so calling it must not reach
    // into that SDK.
    _presenter->closeButton();  // a stale button does nothing
    Step();
}

TEST_F(HouseAdSdkTest, InstantAdsShowNoOverlay)
{
    auto presenter = std::make_shared<FakePresenter>();
    HouseAdSdk::SetPresenter(presenter);
    Use(Mode::Instant);
    const AdSdk::AdId ad = Make(AdSdk::Format::Rewarded);
    AdSdk::Instance().Load(ad);
    Step();
    AdSdk::Instance().Show(ad);
    // Enough frames for Opening and the ending, with one to spare.
    Step(3);
    EXPECT_EQ(presenter->opened, 0);
}

TEST_F(HouseAdSdkTest, TheModeComesFromTheBuildSetting)
{
    const std::string env = engine::BuildSettings::EnvironmentName(HouseAdSdk::MODE_SETTING);
    // Four known names, which log nothing, and one near miss, which falls back to House and is
    // reported.
    const struct {
        const char* value;
        Mode mode;
        bool logged;
    } cases[] = {{"instant", Mode::Instant, false},
                 {"nofill", Mode::NoFill, false},
                 {"notready", Mode::NotReady, false},
                 {"house", Mode::House, false},
                 {"Instant!", Mode::House, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        engine::Log::Clear();
        setenv(env.c_str(), c.value, 1);
        // A temporary SDK that is not installed; its default constructor takes the mode from the
        // setting.
        EXPECT_EQ(HouseAdSdk().mode(), c.mode);
        EXPECT_EQ(engine::Log::Contains("AdMode \"Instant!\" is not known: using house"), c.logged);
    }
    unsetenv(env.c_str());
    EXPECT_EQ(HouseAdSdk::ModeFromSettings(), Mode::House);
}

TEST_F(HouseAdSdkTest, TheRecordShowsAdsEventsAndVolume)
{
    HouseAdSdk* sdk = Use(Mode::Instant);
    const AdSdk::AdId kept = Make(AdSdk::Format::Rewarded);
    const AdSdk::AdId gone = Make(AdSdk::Format::Interstitial);
    AdSdk::Instance().Load(kept);
    AdSdk::Instance().SetAppVolume(0.0f);
    Step();
    AdSdk::Instance().Destroy(gone);
    // Above the range, so it is held to 1.0. The 0.0 set earlier shows that the later value
    // replaces a lower one.
    AdSdk::Instance().SetAppVolume(2.5f);
    // Taken after the destroy, so gone is no longer listed. The single event is the load of kept,
    // because gone was never loaded.
    const HouseAdSdk::Record record = sdk->record();
    EXPECT_EQ(record.mode, Mode::Instant);
    ASSERT_EQ(record.ads.size(), 1u);
    EXPECT_EQ(record.ads[0].id, kept);
    EXPECT_TRUE(record.ads[0].loaded);
    ASSERT_EQ(record.events.size(), 1u);
    EXPECT_EQ(record.events[0].event.kind, Kind::Loaded);
    EXPECT_TRUE(record.events[0].delivered);
    EXPECT_EQ(record.appVolume, 1.0f);
    EXPECT_EQ(AdSdk::Instance().appVolume(), 1.0f);
}

}  // namespace
