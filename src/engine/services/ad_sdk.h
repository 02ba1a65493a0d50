#pragma once
// The advertising SDK the game talks to: adapter status at start-up, interstitial and rewarded ad objects,
// and the volume ads play at. An SDK raises its events on a thread of its own; the engine hands them to the
// frame loop (DeliverEvents, once per frame), so every handler runs on the frame loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AdSdk {
public:
    enum class Format { Interstitial, Rewarded };
    using AdId = uint64_t;  // 0 is never a valid ad

    struct AdapterStatus {
        std::string name;
        bool ready = false;
        std::string description;
    };

    struct Event {
        enum class Kind { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };
        Kind kind = Kind::Loaded;
        AdId ad = 0;
        std::string error;         // FailedToLoad, FailedToShow
        std::string responseInfo;  // FailedToLoad
        double rewardAmount = 0;   // EarnedReward
        std::string rewardType;    // EarnedReward
    };

    using InitHandler = std::function<void(const std::vector<AdapterStatus>&)>;
    using EventHandler = std::function<void(const Event&)>;

    virtual ~AdSdk() = default;

    // The SDK in use (the desktop house ads unless a test or platform set another).
    static AdSdk& Instance();
    static void SetInstance(std::unique_ptr<AdSdk> sdk);  // null restores the default
    static AdSdk* Existing();  // the SDK in use, or null while none was made (never makes one)
    // Runs, on the calling (frame-loop) thread, the handlers of every event raised so far. The engine calls it
    // once per frame; nothing else needs to.
    static void DeliverEvents();
    // The application going to the background and back (the engine passes it on): a playing ad holds still.
    static void SetApplicationPause(bool paused);

    virtual void SetIOSAppPauseOnBackground(bool pause) = 0;
    virtual void Initialize(InitHandler onComplete) = 0;
    // A new ad object for an ad unit; its events go to handler. Unknown ids are ignored by every call below.
    virtual AdId Create(Format format, const std::string& adUnitId, EventHandler handler) = 0;
    virtual void Load(AdId ad) = 0;  // with a default request
    virtual bool IsLoaded(AdId ad) const = 0;
    virtual void Show(AdId ad) = 0;
    virtual void Destroy(AdId ad) = 0;            // no event of it is delivered afterwards
    virtual void SetAppVolume(float volume) = 0;  // 0..1
    virtual float appVolume() const = 0;

protected:
    // Hands the pending handlers to the frame loop; implementations queue there and DeliverEvents drains.
    virtual void Deliver() = 0;
    virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace engine
