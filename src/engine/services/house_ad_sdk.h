#pragma once
// The desktop's advertising SDK: our own "house ads". A thread of its own answers the start-up, loads ads and
// raises the events of a shown ad; the frame loop hands it the frame time and takes the events in DeliverEvents.
// Every delay is on the engine's unscaled clock, never the wall clock, so a headless replay is the same on every
// run: the frame waits (bounded) until the thread has caught up with everything sent before it.
// A shown ad is drawn by a Presenter the game registers (none: the ad still runs, unseen).
// The build setting "AdMode" picks the behaviour: house (default), nofill, notready, instant.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/ad_sdk.h"

namespace engine {

class HouseAdSdk : public AdSdk {
public:
    enum class Mode {
        House,     // loads take LOAD_DELAY_NS; a shown ad waits for the player
        NoFill,    // every load fails, after the same delay
        NotReady,  // start-up reports no adapter ready
        Instant,   // loads answer on the next frame, a shown ad ends by itself over the next frames
    };

    static constexpr const char* MODE_SETTING = "AdMode";
    static constexpr int64_t LOAD_DELAY_NS = 1'000'000'000;
    static constexpr int64_t VIDEO_NS = 15'000'000'000;       // a rewarded video's length
    static constexpr int64_t CLOSE_DELAY_NS = 3'000'000'000;  // an interstitial's close button waits this long
    static constexpr int DELIVERY_WAIT_MS = 100;              // the most a frame waits for the thread
    static constexpr double REWARD_AMOUNT = 1;
    static constexpr const char* REWARD_TYPE = "Reward";
    static constexpr size_t RECORD_EVENTS = 500;  // the record keeps the latest ones

    // What a presenter draws, refreshed every frame while the ad is up.
    struct ShownAd {
        AdId ad = 0;
        Format format = Format::Interstitial;
        std::string adUnitId;
        uint32_t variant = 0;    // picks the card's art; counts the ads shown by this SDK
        double secondsLeft = 0;  // rewarded: until the reward; interstitial: until the close button works
        bool closable = false;
        bool rewardEarned = false;
        bool paused = false;  // the application is in the background
    };

    class Presenter {
    public:
        virtual ~Presenter() = default;
        // close: the overlay's close button; the SDK ignores it while the ad is not closable.
        virtual void Open(const ShownAd& ad, std::function<void()> close) = 0;
        virtual void Refresh(const ShownAd& ad) = 0;
        virtual void Close() = 0;
    };

    // What happened, for the state dump.
    struct Record {
        struct Ad {
            AdId id = 0;
            Format format = Format::Interstitial;
            std::string adUnitId;
            bool loaded = false;
        };
        struct Raised {
            Event event;
            bool delivered = false;  // false: its ad was destroyed first
        };
        Mode mode = Mode::House;
        bool initialized = false;
        std::vector<AdapterStatus> adapters;  // the start-up answer, once delivered
        std::vector<Ad> ads;                  // the ads that exist
        AdId showing = 0;
        float appVolume = 1.0f;
        uint64_t eventCount = 0;    // every event raised so far
        std::deque<Raised> events;  // the latest RECORD_EVENTS of them, in order
    };

    // The presenter of every house-ad SDK made from now on and of the current one (kept across SDK instances).
    static void SetPresenter(std::shared_ptr<Presenter> presenter);
    // The SDK in use when it is this one (never makes one).
    static HouseAdSdk* Active();
    static Mode ModeFromSettings();  // an unknown value logs one line and is House
    static const char* ModeName(Mode mode);
    static const char* KindName(Event::Kind kind);
    static const char* FormatName(Format format);

    HouseAdSdk();  // the mode of the build setting
    explicit HouseAdSdk(Mode mode);
    ~HouseAdSdk() override;
    HouseAdSdk(const HouseAdSdk&) = delete;
    HouseAdSdk& operator=(const HouseAdSdk&) = delete;

    Mode mode() const { return _mode; }
    Record record() const;
    // Closes the shown ad as its close button does (ignored while it cannot be closed yet).
    void RequestClose(AdId ad);

    // --- AdSdk
    void SetIOSAppPauseOnBackground(bool pause) override { _iosPauseOnBackground = pause; }
    void Initialize(InitHandler onComplete) override;
    AdId Create(Format format, const std::string& adUnitId, EventHandler handler) override;
    void Load(AdId ad) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;
    void Destroy(AdId ad) override;
    void SetAppVolume(float volume) override;
    float appVolume() const override { return _record.appVolume; }

protected:
    void Deliver() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Command {
        enum class Kind { Step, Initialize, Create, Load, Show, Destroy, Close, Pause, Stop };
        Kind kind = Kind::Step;
        int64_t at = 0;  // the engine's unscaled time when it was sent
        AdId ad = 0;
        Format format = Format::Interstitial;
        std::string adUnitId;
        bool flag = false;
    };
    // Raised on the thread: an ad's event or the start-up answer.
    struct Raised {
        bool initAnswer = false;
        std::vector<AdapterStatus> adapters;
        Event event;
        bool stillLoaded = false;  // FailedToShow: the ad can still be shown later
    };
    // The thread's own state; only the thread touches it.
    struct ThreadAd {
        Format format = Format::Interstitial;
        std::string adUnitId;
        enum class State { Idle, Loading, Loaded, Shown } state = State::Idle;
        int64_t readyAt = 0;
    };
    struct Playing {
        ShownAd shown;
        int64_t elapsedNs = 0;
        int steps = 0;  // time steps since it opened (instant mode)
    };
    // The frame loop's own state.
    struct FrameAd {
        Format format = Format::Interstitial;
        std::string adUnitId;
        EventHandler handler;
        bool loaded = false;
    };

    static Command Order(Command::Kind kind, AdId ad = 0);
    void Send(Command command);
    void Run();
    void Handle(const Command& command);
    void Advance(int64_t at);
    void Raise(Event event);
    void RaiseReward();
    std::optional<ShownAd> Snapshot() const;
    void Present(const std::optional<ShownAd>& shown);
    void RecordEvent(const Event& event, bool delivered);

    static std::shared_ptr<Presenter>& PresenterSlot();

    const Mode _mode;

    // --- shared with the thread, under _mutex
    mutable std::mutex _mutex;
    std::condition_variable _wake;      // commands for the thread
    std::condition_variable _caughtUp;  // the thread handled everything sent
    std::deque<Command> _commands;
    std::vector<Raised> _raised;
    std::optional<ShownAd> _shown;  // the thread's view of the ad on screen
    uint64_t _sent = 0;
    uint64_t _handled = 0;

    // --- the thread's
    std::vector<Raised> _raising;  // raised by the batch in hand
    std::map<AdId, ThreadAd> _threadAds;
    std::deque<AdId> _loading;  // in the order asked
    std::optional<Playing> _playing;
    int64_t _clock = 0;
    bool _paused = false;
    uint32_t _shownCount = 0;

    // --- the frame loop's
    std::map<AdId, FrameAd> _ads;
    InitHandler _initHandler;
    AdId _nextId = 1;
    AdId _presented = 0;
    std::shared_ptr<Presenter> _presenter;  // the one that has the shown ad open
    bool _iosPauseOnBackground = true;
    Record _record;

    std::thread _thread;  // last: it starts once everything above exists
};

}  // namespace engine
