#pragma once
// An advertising SDK that does only what the test tells it: it answers the start-up with the adapters given,
// and raises the events the test raises, in that order, on the next frame. It can also misbehave as a broken
// SDK would (answering twice, talking about destroyed ads). Install it with engine::AdSdk::SetInstance.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/services/ad_sdk.h"

class FakeAdSdk : public engine::AdSdk {
public:
    struct Ad {
        Format format = Format::Interstitial;
        std::string adUnitId;
        EventHandler handler;
        bool loaded = false;
        bool destroyed = false;
        int loads = 0;
        int shows = 0;
    };

    // --- what the test sets
    std::vector<AdapterStatus> adapters{{"FakeAdapter", true, "ready for the test"}};
    bool answerInitialize = true;     // answer the start-up on the next frame
    bool deliverToDestroyed = false;  // a broken SDK: destroyed ads still get their events

    // --- what the test does
    void AnswerInitialize();                // one more start-up answer, on the next frame
    void Raise(AdId ad, Event::Kind kind);  // on the next frame; Loaded marks the ad loaded
    void Raise(Event event);
    AdId Latest(Format format) const;  // the newest ad of that format, 0 when none
    int Count(Format format) const;    // ads of that format ever made

    // --- what the test reads
    std::map<AdId, Ad> ads;
    std::vector<std::string> calls;  // "SetIOSAppPauseOnBackground false", "Initialize", "Create 1", "Load 1", ...
    InitHandler initHandler;
    float volume = 1.0f;

    // --- AdSdk
    void SetIOSAppPauseOnBackground(bool pause) override;
    void Initialize(InitHandler onComplete) override;
    AdId Create(Format format, const std::string& adUnitId, EventHandler handler) override;
    void Load(AdId ad) override;
    bool IsLoaded(AdId ad) const override;
    void Show(AdId ad) override;
    void Destroy(AdId ad) override;
    void SetAppVolume(float v) override { volume = v; }
    float appVolume() const override { return volume; }

protected:
    void Deliver() override;

private:
    std::deque<std::function<void()>> _pending;
    AdId _next = 1;
};
