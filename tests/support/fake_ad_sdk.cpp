/*
 * Records the calls made to it and keeps created ads by id, while its answers wait as closures in
 * _pending. Initialize and Raise only queue; Deliver runs the queue, so handlers are called from
 * there and not from inside the call that led to them.
 */
#include "support/fake_ad_sdk.h"

#include <string>

void FakeAdSdk::AnswerInitialize()
{
    _pending.push_back([this] {
        if (initHandler) initHandler(adapters);
    });
}

void FakeAdSdk::Raise(AdId ad, Event::Kind kind)
{
    Event event;
    event.kind = kind;
    event.ad = ad;
    if (kind == Event::Kind::EarnedReward) {
        event.rewardAmount = 1;
        event.rewardType = "coins";
    }
    if (kind == Event::Kind::FailedToLoad || kind == Event::Kind::FailedToShow) event.error = "fake error";
    if (kind == Event::Kind::FailedToLoad) event.responseInfo = "fake response";
    Raise(std::move(event));
}

void FakeAdSdk::Raise(Event event)
{
    _pending.push_back([this, event] {
        // The ad is looked up at delivery, so one destroyed after Raise gets no event unless
        // deliverToDestroyed is set.
        auto it = ads.find(event.ad);
        if (it == ads.end() || (it->second.destroyed && !deliverToDestroyed)) return;
        // Set before the handler runs, so that IsLoaded is already true inside it.
        if (event.kind == Event::Kind::Loaded) it->second.loaded = true;
        const EventHandler handler = it->second.handler;
        if (handler) handler(event);
    });
}

engine::AdSdk::AdId FakeAdSdk::Latest(Format format) const
{
    AdId latest = 0;
    for (const auto& [id, ad] : ads) {
        // The map is ordered by id and ids rise, so the last match is the newest, destroyed ads
        // included.
        if (ad.format == format) latest = id;
    }
    return latest;
}

int FakeAdSdk::Count(Format format) const
{
    int count = 0;
    for (const auto& [id, ad] : ads) count += ad.format == format ? 1 : 0;
    return count;
}

void FakeAdSdk::SetIOSAppPauseOnBackground(bool pause)
{
    calls.push_back(std::string("SetIOSAppPauseOnBackground ") + (pause ? "true" : "false"));
}

void FakeAdSdk::Initialize(InitHandler onComplete)
{
    calls.push_back("Initialize");
    initHandler = std::move(onComplete);
    if (answerInitialize) AnswerInitialize();
}

engine::AdSdk::AdId FakeAdSdk::Create(Format format, const std::string& adUnitId, EventHandler handler)
{
    const AdId id = _next++;
    ads[id] = Ad{format, adUnitId, std::move(handler)};
    calls.push_back("Create " + std::to_string(id));
    return id;
}

void FakeAdSdk::Load(AdId ad)
{
    calls.push_back("Load " + std::to_string(ad));
    // Only counted: the ad becomes loaded when a Loaded event is delivered.
    if (auto it = ads.find(ad); it != ads.end()) ++it->second.loads;
}

bool FakeAdSdk::IsLoaded(AdId ad) const
{
    auto it = ads.find(ad);
    return it != ads.end() && !it->second.destroyed && it->second.loaded;
}

void FakeAdSdk::Show(AdId ad)
{
    calls.push_back("Show " + std::to_string(ad));
    if (auto it = ads.find(ad); it != ads.end()) {
        ++it->second.shows;
        it->second.loaded = false;
    }
}

void FakeAdSdk::Destroy(AdId ad)
{
    calls.push_back("Destroy " + std::to_string(ad));
    // The entry stays, so Count still includes it and late events can find it.
    if (auto it = ads.find(ad); it != ads.end()) it->second.destroyed = true;
}

void FakeAdSdk::Deliver()
{
    std::deque<std::function<void()>> pending;
    // Steps queued by a running handler land in the emptied queue and wait for the next Deliver.
    pending.swap(_pending);
    for (auto& step : pending) step();
}
