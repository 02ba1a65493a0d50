#pragma once
// The game's gateway to the advertising SDK: starts it the frame after it is created, keeps one interstitial and
// one rewarded video loaded, turns the sound down while a video plays, and tells the asking screen how the video
// ended (finish: the reward was earned; close: the player closed it; failed: no video could be shown).
// Every SDK event reaches it on the frame loop (engine::AdSdk hands them over); odd events (a second reward, a
// close of a video that is not showing, anything after the manager is gone) are logged and ignored.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/services/ad_sdk.h"

class AdmobManager : public engine::Behaviour {
public:
    using VoidCallback = std::function<void()>;

    static constexpr const char* INTERSTITIAL_UNIT_SETTING = "AdInterstitialUnitId";
    static constexpr const char* REWARDED_UNIT_SETTING = "AdRewardedUnitId";
    static constexpr const char* DEFAULT_INTERSTITIAL_UNIT = "house-test/interstitial/0001";
    static constexpr const char* DEFAULT_REWARDED_UNIT = "house-test/rewarded/0001";
    static constexpr float REWARD_DELAY = 0.5f;  // after the reward event, before the finish callback
    static constexpr float SOUND_DELAY = 0.1f;   // before the sound comes back
    static constexpr size_t CALL_RECORD = 100;   // the latest callback calls kept for the state dump

    static AdmobManager* _sharedInstance;
    // The first call creates it (an object "AdmobManager" that survives scene loads).
    static AdmobManager* GetSharedInstance();

    // Any callback may be empty. failedCallback may run before this returns (no video loaded).
    void ShowVideoAds(VoidCallback finishCallback, VoidCallback closeCallback, VoidCallback failedCallback);
    void ShowInterstitialAd();
    void SetOnOffSound(bool isOn);

    // --- state (ad objects of engine::AdSdk::Instance(); 0 while none was requested)
    engine::AdSdk::AdId interstitial = 0;
    engine::AdSdk::AdId rewardedAd = 0;
    VoidCallback _adFinishCallback, _adClosedCallback, _adFailedCallback;

    // --- for the state dump
    bool IsStarted() const { return _initAnswered; }
    bool IsVideoShowing() const { return _shownVideo != 0 && !_shownClosed; }
    // "finish", "close", "failed" in the order the screens' callbacks ran.
    const std::vector<std::string>& CallbackCalls() const { return _callbackCalls; }

    // --- engine hooks
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    void OnInitialized(const std::vector<engine::AdSdk::AdapterStatus>& adapters);
    void InitLoadAd();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    engine::AdSdk::EventHandler HandlerOf(void (AdmobManager::*handle)(const engine::AdSdk::Event&));

    // --- rewarded video events
    void OnRewardedEvent(const engine::AdSdk::Event& event);
    void HandleUserEarnedReward(const engine::AdSdk::Event& event);
    void HandleRewardedAdClosed();
    void HandleRewardedAdFailedToShow(const engine::AdSdk::Event& event);
    void HandleRewardedAdFailedToLoad(const engine::AdSdk::Event& event);
    engine::Routine Test();  // the reward routine: the finish callback 0.5 s after the reward event
    engine::Routine DelayOnSound();

    // --- interstitial events
    void OnInterstitialEvent(const engine::AdSdk::Event& event);
    void HandleInterstitialClosed();
    void HandleInterstitialFailedToLoad(const engine::AdSdk::Event& event);

    void Call(const VoidCallback& callback, const char* name);

    uint64_t _createdFrame = 0;
    bool _initAnswered = false;
    // The video of the last ShowVideoAds that found one loaded: its reward and its close count once each.
    engine::AdSdk::AdId _shownVideo = 0;
    bool _shownRewarded = false;
    bool _shownClosed = false;
    // The rewarded object that was replaced last: a late event of its video still arrives.
    engine::AdSdk::AdId _retiredRewardedAd = 0;
    std::vector<std::string> _callbackCalls;
    // Handlers hold it weakly: an answer that comes after the manager is gone finds it expired.
    std::shared_ptr<AdmobManager*> _self;
};
