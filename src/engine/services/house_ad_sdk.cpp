#include "engine/services/house_ad_sdk.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>

#include "engine/core/build_settings.h"
#include "engine/core/fault_guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

namespace {
constexpr const char* HOUSE_ADAPTER = "HouseAds";

AdSdk::Event EventOf(AdSdk::Event::Kind kind, AdSdk::AdId ad)
{
    AdSdk::Event event;
    event.kind = kind;
    event.ad = ad;
    return event;
}

double Seconds(int64_t ns) { return static_cast<double>(std::max<int64_t>(ns, 0)) * 1e-9; }
}  // namespace

// --- names and settings

std::shared_ptr<HouseAdSdk::Presenter>& HouseAdSdk::PresenterSlot()
{
    static std::shared_ptr<Presenter> presenter;
    return presenter;
}

void HouseAdSdk::SetPresenter(std::shared_ptr<Presenter> presenter) { PresenterSlot() = std::move(presenter); }

HouseAdSdk* HouseAdSdk::Active() { return dynamic_cast<HouseAdSdk*>(AdSdk::Existing()); }

// An unknown mode falls back to real house ads, logged.
HouseAdSdk::Mode HouseAdSdk::ModeFromSettings()
{
    const std::string value = BuildSettings::Get(MODE_SETTING, "house");
    for (Mode mode : {Mode::House, Mode::NoFill, Mode::NotReady, Mode::Instant}) {
        if (value == ModeName(mode)) return mode;
    }
    Log::Warning(std::string(MODE_SETTING) + " \"" + value + "\" is not known: using house");
    return Mode::House;
}

const char* HouseAdSdk::ModeName(Mode mode)
{
    switch (mode) {
        case Mode::House:
            return "house";
        case Mode::NoFill:
            return "nofill";
        case Mode::NotReady:
            return "notready";
        case Mode::Instant:
            return "instant";
    }
    return "house";
}

const char* HouseAdSdk::KindName(Event::Kind kind)
{
    switch (kind) {
        case Event::Kind::Loaded:
            return "Loaded";
        case Event::Kind::FailedToLoad:
            return "FailedToLoad";
        case Event::Kind::Opening:
            return "Opening";
        case Event::Kind::FailedToShow:
            return "FailedToShow";
        case Event::Kind::EarnedReward:
            return "EarnedReward";
        case Event::Kind::Closed:
            return "Closed";
    }
    return "Unknown";
}

const char* HouseAdSdk::FormatName(Format format) { return format == Format::Rewarded ? "Rewarded" : "Interstitial"; }

// --- life

HouseAdSdk::HouseAdSdk() : HouseAdSdk(ModeFromSettings()) {}

HouseAdSdk::HouseAdSdk(Mode mode) : _mode(mode), _thread([this] { Run(); }) { _record.mode = mode; }

// The overlay closes and the SDK's thread is stopped and joined: nothing outlives the SDK.
HouseAdSdk::~HouseAdSdk()
{
    // The overlay goes with its SDK (its own reference: the registered one may be gone at exit).
    if (_presenter) FaultGuard::Run("the ad overlay's Close", nullptr, [this] { _presenter->Close(); });
    Send(Order(Command::Kind::Stop));
    _thread.join();
}

// --- the frame loop's calls

HouseAdSdk::Command HouseAdSdk::Order(Command::Kind kind, AdId ad)
{
    Command command;
    command.kind = kind;
    command.ad = ad;
    return command;
}

// Commands are stamped with the frame's clock, so the SDK's thread replays them in game-consistent time.
void HouseAdSdk::Send(Command command)
{
    command.at = Time::UnscaledTimeNs();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _commands.push_back(std::move(command));
        ++_sent;
    }
    _wake.notify_one();
}

void HouseAdSdk::Initialize(InitHandler onComplete)
{
    _initHandler = std::move(onComplete);
    Send(Order(Command::Kind::Initialize));
}

// Ids are handed out on the frame loop at once; the SDK's thread learns of the ad by its command.
AdSdk::AdId HouseAdSdk::Create(Format format, const std::string& adUnitId, EventHandler handler)
{
    const AdId id = _nextId++;
    _ads[id] = FrameAd{format, adUnitId, std::move(handler), false};
    Command command = Order(Command::Kind::Create, id);
    command.format = format;
    command.adUnitId = adUnitId;
    Send(std::move(command));
    return id;
}

void HouseAdSdk::Load(AdId ad)
{
    if (!_ads.count(ad)) return;
    Send(Order(Command::Kind::Load, ad));
}

bool HouseAdSdk::IsLoaded(AdId ad) const
{
    auto it = _ads.find(ad);
    return it != _ads.end() && it->second.loaded;
}

// A shown ad is used up at once, whatever the thread answers.
void HouseAdSdk::Show(AdId ad)
{
    auto it = _ads.find(ad);
    if (it == _ads.end()) return;
    it->second.loaded = false;  // a shown ad is used up, whatever the thread answers
    Send(Order(Command::Kind::Show, ad));
}

void HouseAdSdk::Destroy(AdId ad)
{
    if (!_ads.erase(ad)) return;
    Send(Order(Command::Kind::Destroy, ad));
}

// Clamped, and a NaN is refused rather than stored.
void HouseAdSdk::SetAppVolume(float volume)
{
    if (std::isnan(volume)) {
        Log::Warning("HouseAdSdk: the ad volume is not a number: kept at " + std::to_string(_record.appVolume));
        return;
    }
    _record.appVolume = std::clamp(volume, 0.0f, 1.0f);
}

// The playing ad's clock stops while the game is in the background.
void HouseAdSdk::OnApplicationPause(bool paused)
{
    Command command = Order(Command::Kind::Pause);
    command.flag = paused;
    Send(std::move(command));
}

void HouseAdSdk::RequestClose(AdId ad)
{
    if (!_ads.count(ad)) return;
    Send(Order(Command::Kind::Close, ad));
}

// What the state dump shows: the calls made and the ads as the frame loop knows them.
HouseAdSdk::Record HouseAdSdk::record() const
{
    Record record = _record;
    for (const auto& [id, ad] : _ads) record.ads.push_back(Record::Ad{id, ad.format, ad.adUnitId, ad.loaded});
    return record;
}

// --- the hand-over

void HouseAdSdk::Deliver()
{
    Send(Order(Command::Kind::Step));
    std::vector<Raised> raised;
    std::optional<ShownAd> shown;
    {
        std::unique_lock<std::mutex> lock(_mutex);
        if (!_caughtUp.wait_for(lock, std::chrono::milliseconds(DELIVERY_WAIT_MS),
                                [this] { return _handled == _sent; })) {
            Log::Warning("HouseAdSdk: the ad thread did not catch up within " + std::to_string(DELIVERY_WAIT_MS) +
                         " ms: the rest of its events come on a later frame");
        }
        raised.swap(_raised);
        shown = _shown;
    }

    Present(shown);
    // The ad owns the screen: the back key works its close button, like a phone's full-screen ad.
    if (_presented && shown->closable && Input::GetBackDown()) RequestClose(shown->ad);

    for (Raised& r : raised) {
        if (Active() != this) return;  // replaced by a handler: the rest belongs to nobody
        if (r.initAnswer) {
            _record.initialized = true;
            _record.adapters = r.adapters;
            InitHandler handler = _initHandler;
            if (handler) FaultGuard::Run("an ad SDK start-up handler", nullptr, [&] { handler(r.adapters); });
            continue;
        }
        auto it = _ads.find(r.event.ad);
        RecordEvent(r.event, it != _ads.end());
        if (it == _ads.end()) continue;  // destroyed since it was raised
        if (r.event.kind == Event::Kind::Loaded) it->second.loaded = true;
        if (r.event.kind == Event::Kind::FailedToLoad) it->second.loaded = false;
        if (r.event.kind == Event::Kind::FailedToShow) it->second.loaded = r.stillLoaded;
        EventHandler handler = it->second.handler;  // a copy: the handler may destroy its own ad
        if (handler) FaultGuard::Run("an ad event handler", nullptr, [&] { handler(r.event); });
    }
}

// The latest events only, so a long run keeps a bounded record.
void HouseAdSdk::RecordEvent(const Event& event, bool delivered)
{
    ++_record.eventCount;
    _record.events.push_back(Record::Raised{event, delivered});
    if (_record.events.size() > RECORD_EVENTS) _record.events.pop_front();
}

// Keeps the overlay in step with the ad being shown, closing one that no longer matches.
void HouseAdSdk::Present(const std::optional<ShownAd>& shown)
{
    // Instant ads end by themselves before anyone could look at them.
    const AdId wanted = shown && _mode != Mode::Instant ? shown->ad : 0;
    const std::shared_ptr<Presenter>& registered = PresenterSlot();
    if (_presented != 0 && (_presented != wanted || _presenter != registered)) {
        if (_presenter) FaultGuard::Run("the ad overlay's Close", nullptr, [&] { _presenter->Close(); });
        _presenter.reset();
        _presented = 0;
    }
    _record.showing = shown ? shown->ad : 0;
    if (wanted == 0) return;
    if (_presented == 0) {
        _presented = wanted;
        _presenter = registered;
        if (_presenter) {
            FaultGuard::Run("the ad overlay's Open", nullptr, [&] {
                _presenter->Open(*shown, [ad = wanted] {
                    if (HouseAdSdk* sdk = Active()) sdk->RequestClose(ad);
                });
            });
        }
    }
    if (_presenter) FaultGuard::Run("the ad overlay's Refresh", nullptr, [&] { _presenter->Refresh(*shown); });
}

// --- the SDK's thread

void HouseAdSdk::Run()
{
    for (bool stop = false; !stop;) {
        std::deque<Command> batch;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return !_commands.empty(); });
            batch.swap(_commands);
        }
        // Handled without the lock, so the frame loop never waits behind a batch to send more.
        for (const Command& command : batch) {
            Handle(command);
            stop = stop || command.kind == Command::Kind::Stop;
        }
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _raised.insert(_raised.end(), std::make_move_iterator(_raising.begin()),
                           std::make_move_iterator(_raising.end()));
            _shown = _playing ? std::optional<ShownAd>(_playing->shown) : std::nullopt;
            _handled += batch.size();
        }
        _raising.clear();
        _caughtUp.notify_all();
    }
}

void HouseAdSdk::Raise(Event event)
{
    Raised raised;
    raised.event = std::move(event);
    _raising.push_back(std::move(raised));
}

// The reward a finished video pays, before its close.
void HouseAdSdk::RaiseReward()
{
    Event reward = EventOf(Event::Kind::EarnedReward, _playing->shown.ad);
    reward.rewardAmount = REWARD_AMOUNT;
    reward.rewardType = REWARD_TYPE;
    Raise(std::move(reward));
}

// The SDK's side of one command, on its own thread; its answers go back as events for the frame loop.
void HouseAdSdk::Handle(const Command& command)
{
    Advance(command.at);
    auto it = _threadAds.find(command.ad);
    switch (command.kind) {
        case Command::Kind::Step:
            if (_playing && _mode == Mode::Instant && ++_playing->steps >= 2) {
                // Opening went out on the frame before; the rest of a watched-to-the-end ad follows.
                if (_playing->shown.format == Format::Rewarded) {
                    RaiseReward();
                }
                Raise(EventOf(Event::Kind::Closed, _playing->shown.ad));
                if (auto shown = _threadAds.find(_playing->shown.ad); shown != _threadAds.end()) {
                    shown->second.state = ThreadAd::State::Idle;
                }
                _playing.reset();
            }
            break;
        case Command::Kind::Initialize: {
            const bool ready = _mode != Mode::NotReady;
            Raised answer;
            answer.initAnswer = true;
            answer.adapters = {
                {HOUSE_ADAPTER, ready, ready ? "House ads drawn by the game" : "Switched off (AdMode notready)"},
                {"GoogleMobileAds", false, "Not available on the desktop"},
            };
            _raising.push_back(std::move(answer));
            break;
        }
        case Command::Kind::Create:
            _threadAds[command.ad] = ThreadAd{command.format, command.adUnitId};
            break;
        case Command::Kind::Load:
            if (it == _threadAds.end() || it->second.state != ThreadAd::State::Idle) break;
            it->second.state = ThreadAd::State::Loading;
            // Instant answers on the next frame: any later step is past this instant.
            it->second.readyAt = command.at + (_mode == Mode::Instant ? 1 : LOAD_DELAY_NS);
            _loading.push_back(command.ad);
            break;
        case Command::Kind::Show: {
            if (it == _threadAds.end()) break;
            const bool loaded = it->second.state == ThreadAd::State::Loaded;
            if (_playing || !loaded) {
                Event failed = EventOf(Event::Kind::FailedToShow, command.ad);
                failed.error = _playing ? "Another ad is already showing" : "The ad has not loaded";
                Raise(std::move(failed));
                _raising.back().stillLoaded = loaded;
                break;
            }
            it->second.state = ThreadAd::State::Shown;
            _playing = Playing{};
            _playing->shown.ad = command.ad;
            _playing->shown.format = it->second.format;
            _playing->shown.adUnitId = it->second.adUnitId;
            _playing->shown.variant = _shownCount++;
            Raise(EventOf(Event::Kind::Opening, command.ad));
            break;
        }
        case Command::Kind::Destroy:
            if (_playing && _playing->shown.ad == command.ad) _playing.reset();
            _threadAds.erase(command.ad);
            break;
        case Command::Kind::Close:
            if (!_playing || _playing->shown.ad != command.ad || !_playing->shown.closable) break;
            Raise(EventOf(Event::Kind::Closed, command.ad));
            if (it != _threadAds.end()) it->second.state = ThreadAd::State::Idle;
            _playing.reset();
            break;
        case Command::Kind::Pause:
            _paused = command.flag;
            break;
        case Command::Kind::Stop:
            break;
    }
    if (!_playing) return;
    ShownAd& shown = _playing->shown;
    const bool rewarded = shown.format == Format::Rewarded;
    shown.paused = _paused;
    shown.secondsLeft = Seconds((rewarded ? VIDEO_NS : CLOSE_DELAY_NS) - _playing->elapsedNs);
    // A video may be closed early (and gives nothing then); an interstitial only after its wait.
    shown.closable = rewarded || _playing->elapsedNs >= CLOSE_DELAY_NS;
}

// Loads and a playing ad progress by the frame clock carried on the commands, not by wall time.
void HouseAdSdk::Advance(int64_t at)
{
    // The engine's clock only goes back when the engine was shut down, and that ends this SDK too.
    const int64_t step = std::max<int64_t>(at - _clock, 0);
    _clock = std::max(_clock, at);
    if (_playing && !_paused) _playing->elapsedNs += step;

    // Loads end in the order they were asked for: every one waits as long.
    while (!_loading.empty()) {
        const AdId id = _loading.front();
        auto it = _threadAds.find(id);
        if (it != _threadAds.end() && it->second.state == ThreadAd::State::Loading && it->second.readyAt > _clock)
            break;
        _loading.pop_front();
        if (it == _threadAds.end() || it->second.state != ThreadAd::State::Loading) continue;  // destroyed meanwhile
        if (_mode == Mode::NoFill) {
            it->second.state = ThreadAd::State::Idle;
            Event failed = EventOf(Event::Kind::FailedToLoad, id);
            failed.error = "No fill.";
            failed.responseInfo = "{ \"Response ID\": \"house-" + std::to_string(id) +
                                  "\", \"Mediation Adapter Class Name\": \"" + HOUSE_ADAPTER +
                                  "\", \"AdMode\": \"nofill\" }";
            Raise(std::move(failed));
        } else {
            it->second.state = ThreadAd::State::Loaded;
            Raise(EventOf(Event::Kind::Loaded, id));
        }
    }

    if (_playing && _mode != Mode::Instant && _playing->shown.format == Format::Rewarded &&
        !_playing->shown.rewardEarned && _playing->elapsedNs >= VIDEO_NS) {
        _playing->shown.rewardEarned = true;
        RaiseReward();
    }
}

}  // namespace engine
