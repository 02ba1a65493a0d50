#include "ads/admob_manager.h"

#include <cstdio>

#include "audio/audio_manager.h"
#include "engine/core/build_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/house_ad_sdk.h"

using engine::AdSdk;
using Kind = AdSdk::Event::Kind;
using Log = engine::Log;

AdmobManager* AdmobManager::_sharedInstance = nullptr;

namespace {
// A unit id left empty in the settings would load nothing anywhere: the test unit is used then.
std::string UnitId(const char* setting, const char* fallback)
{
    std::string id = engine::BuildSettings::Get(setting, fallback);
    if (id.empty()) {
        Log::Warning(std::string("AdmobManager: ") + setting + " is empty: using " + fallback);
        id = fallback;
    }
    return id;
}

std::string Printable(const std::string& text) { return text.empty() ? std::string("(none)") : text; }

std::string Amount(double amount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", amount);
    return text;
}
}  // namespace

// Made on first use and kept across scenes; the shared self pointer lets late SDK events find it gone.
AdmobManager* AdmobManager::GetSharedInstance()
{
    if (_sharedInstance) return _sharedInstance;
    auto* manager = engine::GameObject::CreatePersistent<AdmobManager>("AdmobManager");
    manager->_createdFrame = engine::Time::frameCount();
    manager->_self = std::make_shared<AdmobManager*>(manager);
    _sharedInstance = manager;
    return manager;
}

void AdmobManager::Start() { StartRoutine(StartUp()); }

// The SDK may still hold our ads; they are destroyed here, and events still under way find the self pointer cleared.
void AdmobManager::OnDestroy()
{
    if (_sharedInstance == this) _sharedInstance = nullptr;
    if (_self) *_self = nullptr;
    _self.reset();
    // The engine drops the SDK before the objects at shut-down: then there is nothing left to tell.
    if (AdSdk* sdk = AdSdk::Existing()) {
        for (AdSdk::AdId ad : {interstitial, rewardedAd, _retiredRewardedAd}) {
            if (ad != 0) sdk->Destroy(ad);
        }
    }
}

// --- start-up

engine::Routine AdmobManager::StartUp()
{
    // The SDK starts the frame after the manager was made, wherever in a frame that was.
    if (engine::Time::frameCount() <= _createdFrame) co_await engine::NextFrame{};
    AdSdk& sdk = AdSdk::Instance();
    sdk.SetIOSAppPauseOnBackground(false);
    std::weak_ptr<AdmobManager*> self = _self;
    sdk.Initialize([self](const std::vector<AdSdk::AdapterStatus>& adapters) {
        const std::shared_ptr<AdmobManager*> alive = self.lock();
        if (!alive || !*alive) {
            Log::Warning("AdmobManager: the ad SDK answered its start-up after the manager was destroyed; ignored");
            return;
        }
        (*alive)->OnInitialized(adapters);
    });
}

// The SDK answers its start-up once; the first ads are loaded only when an adapter is ready.
void AdmobManager::OnInitialized(const std::vector<AdSdk::AdapterStatus>& adapters)
{
    if (_initAnswered) {
        Log::Warning("AdmobManager: the ad SDK answered its start-up a second time; ignored");
        return;
    }
    _initAnswered = true;
    bool anyReady = false;
    for (const AdSdk::AdapterStatus& adapter : adapters) {
        Log::Info("Adapter: " + Printable(adapter.name) + ", State: " + (adapter.ready ? "Ready" : "NotReady") +
                  ", Description: " + Printable(adapter.description));
        anyReady = anyReady || adapter.ready;
    }
    if (!anyReady) {
        Log::Warning("AdmobManager: no ad adapter is ready (" + std::to_string(adapters.size()) +
                     " reported): no ad is requested in this run");
        return;
    }
    InitLoadAd();
}

void AdmobManager::InitLoadAd()
{
    RequestInterstitial();
    RequestRewardBasedVideo();
}

// SDK events arrive on a later frame: the handler checks the manager still exists before it is touched.
AdSdk::EventHandler AdmobManager::HandlerOf(void (AdmobManager::*handle)(const AdSdk::Event&))
{
    std::weak_ptr<AdmobManager*> self = _self;
    return [self, handle](const AdSdk::Event& event) {
        const std::shared_ptr<AdmobManager*> alive = self.lock();
        if (!alive || !*alive) {
            Log::Warning(std::string("AdmobManager: an ad event (") + engine::HouseAdSdk::KindName(event.kind) +
                         ") came after the manager was destroyed; ignored");
            return;
        }
        ((*alive)->*handle)(event);
    };
}

// One interstitial object at a time: the old one is destroyed before the next is loaded.
void AdmobManager::RequestInterstitial()
{
    AdSdk& sdk = AdSdk::Instance();
    if (interstitial != 0) sdk.Destroy(interstitial);
    interstitial = sdk.Create(AdSdk::Format::Interstitial, UnitId(INTERSTITIAL_UNIT_SETTING, DEFAULT_INTERSTITIAL_UNIT),
                              HandlerOf(&AdmobManager::OnInterstitialEvent));
    sdk.Load(interstitial);
}

// A fresh rewarded ad for the next offer; the one it replaces lives one round longer for its late reward.
void AdmobManager::RequestRewardBasedVideo()
{
    AdSdk& sdk = AdSdk::Instance();
    // The replaced object is kept one round longer: its video's late reward still counts.
    if (_retiredRewardedAd != 0) sdk.Destroy(_retiredRewardedAd);
    _retiredRewardedAd = rewardedAd;
    rewardedAd = sdk.Create(AdSdk::Format::Rewarded, UnitId(REWARDED_UNIT_SETTING, DEFAULT_REWARDED_UNIT),
                            HandlerOf(&AdmobManager::OnRewardedEvent));
    sdk.Load(rewardedAd);
}

// --- showing

void AdmobManager::ShowVideoAds(VoidCallback finishCallback, VoidCallback closeCallback, VoidCallback failedCallback)
{
    AdSdk& sdk = AdSdk::Instance();
    if (rewardedAd == 0 || !sdk.IsLoaded(rewardedAd)) {
        Log::Info("AdmobManager: no rewarded video is loaded");
        Call(failedCallback, "failed");
        return;
    }
    _adFinishCallback = std::move(finishCallback);
    _adClosedCallback = std::move(closeCallback);
    _adFailedCallback = std::move(failedCallback);
    _shownVideo = rewardedAd;
    _shownRewarded = false;
    _shownClosed = false;
    SetOnOffSound(false);
    sdk.Show(rewardedAd);
}

void AdmobManager::ShowInterstitialAd()
{
    if (interstitial != 0) AdSdk::Instance().Show(interstitial);
}

// The game goes quiet while an ad plays, but never unmutes what the player muted.
void AdmobManager::SetOnOffSound(bool isOn)
{
    const float v = isOn ? 1.0f : 0.0f;
    AudioManager* audio = AudioManager::GetSharedInstance();
    const bool bgmMute = audio->IsBgmMute();
    const bool sfxMute = audio->IsSfxMute();
    if (!bgmMute) audio->SetBgmVolume(v);
    if (!sfxMute) audio->SetSfxVolume(v);
    AdSdk::Instance().SetAppVolume(bgmMute || sfxMute ? 0.0f : 1.0f);
}

// Every callback the game receives is recorded by name (the latest ones), so the state dump shows the ad flow.
void AdmobManager::Call(const VoidCallback& callback, const char* name)
{
    _callbackCalls.emplace_back(name);
    if (_callbackCalls.size() > CALL_RECORD) _callbackCalls.erase(_callbackCalls.begin());
    if (callback) callback();
}

// --- rewarded video events

void AdmobManager::OnRewardedEvent(const AdSdk::Event& event)
{
    const bool shown = event.ad == _shownVideo && _shownVideo != 0;
    switch (event.kind) {
        case Kind::Loaded:
            Log::Info("AdmobManager: rewarded video loaded");
            return;
        case Kind::Opening:
            Log::Info("AdmobManager: rewarded video opening");
            return;
        case Kind::FailedToLoad:
            if (event.ad != rewardedAd) break;
            HandleRewardedAdFailedToLoad(event);
            return;
        case Kind::FailedToShow:
            if (!shown || _shownClosed) break;
            _shownClosed = true;  // it never played: a late close or reward of it is not this video's end
            _shownRewarded = true;
            HandleRewardedAdFailedToShow(event);
            return;
        case Kind::EarnedReward:
            if (!shown) break;
            if (_shownRewarded) {
                Log::Warning("AdmobManager: a second reward event for one video; ignored");
                return;
            }
            _shownRewarded = true;
            HandleUserEarnedReward(event);
            return;
        case Kind::Closed:
            if (!shown || _shownClosed) break;
            _shownClosed = true;
            HandleRewardedAdClosed();
            return;
    }
    Log::Warning(std::string("AdmobManager: a rewarded video event (") + engine::HouseAdSdk::KindName(event.kind) +
                 ") for a video that is not showing; ignored");
}

// The reward is paid after a short delay, once the SDK has finished its own closing.
void AdmobManager::HandleUserEarnedReward(const AdSdk::Event& event)
{
    Log::Info("AdmobManager: user earned reward, amount " + Amount(event.rewardAmount) + ", type " +
              Printable(event.rewardType));
    StartRoutine(Test());
}

// The finish callback is the one of the video that earned the reward, even if another video is asked for in
// the half second before it runs.
engine::Routine AdmobManager::Test()
{
    const VoidCallback finish = _adFinishCallback;
    co_await engine::WaitSeconds{REWARD_DELAY};
    Call(finish, "finish");
    StartRoutine(DelayOnSound());
}

engine::Routine AdmobManager::DelayOnSound()
{
    co_await engine::WaitSeconds{SOUND_DELAY};
    SetOnOffSound(true);
}

// A closed video brings the sound back and loads the next one at once, so the next offer is ready.
void AdmobManager::HandleRewardedAdClosed()
{
    Log::Info("AdmobManager: rewarded video closed");
    Call(_adClosedCallback, "close");
    StartRoutine(DelayOnSound());
    RequestRewardBasedVideo();
}

// A video that could not show still gives the game its sound back.
void AdmobManager::HandleRewardedAdFailedToShow(const AdSdk::Event& event)
{
    Log::Warning("AdmobManager: the rewarded video failed to show: " + Printable(event.error));
    StartRoutine(DelayOnSound());
    Call(_adFailedCallback, "failed");
}

void AdmobManager::HandleRewardedAdFailedToLoad(const AdSdk::Event& event)
{
    Log::Warning("Load error string: " + event.error);
    Log::Warning("Response info: " + event.responseInfo);
    Call(_adFailedCallback, "failed");
}

// --- interstitial events

void AdmobManager::OnInterstitialEvent(const AdSdk::Event& event)
{
    switch (event.kind) {
        case Kind::Loaded:
            Log::Info("AdmobManager: interstitial loaded");
            return;
        case Kind::Opening:
            Log::Info("AdmobManager: interstitial opening");
            return;
        case Kind::FailedToLoad:
            if (event.ad != interstitial) break;
            HandleInterstitialFailedToLoad(event);
            return;
        case Kind::Closed:
            if (event.ad != interstitial) break;
            HandleInterstitialClosed();
            return;
        case Kind::FailedToShow:
            Log::Info("AdmobManager: the interstitial was not shown: " + Printable(event.error));
            return;
        case Kind::EarnedReward:
            break;
    }
    Log::Warning(std::string("AdmobManager: an interstitial event (") + engine::HouseAdSdk::KindName(event.kind) +
                 ") it does not expect; ignored");
}

// Interstitials are single-use: a closed one is replaced by a fresh load.
void AdmobManager::HandleInterstitialClosed()
{
    Log::Info("AdmobManager: interstitial closed");
    AdSdk::Instance().Destroy(interstitial);
    interstitial = 0;
    RequestInterstitial();
}

void AdmobManager::HandleInterstitialFailedToLoad(const AdSdk::Event& event)
{
    Log::Warning("Load error string: " + event.error);
    Log::Warning("Response info: " + event.responseInfo);
}
