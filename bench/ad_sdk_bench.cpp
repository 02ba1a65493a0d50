// The cost of one ad event on its way from the frame loop to the SDK's thread and back: 10 000 show requests of
// ads that have not loaded are sent, each answered with FailedToShow on the SDK's thread, and one delivery runs
// all 10 000 handlers on the calling thread. "per_event" is the time of a whole round divided by its events.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/house_ad_sdk.h"

namespace {

constexpr int EVENTS = 10000;

void BM_HouseAdSdkEventHandOver(benchmark::State& state)
{
    engine::Log::SetEcho(false);
    engine::AdSdk::SetInstance(std::make_unique<engine::HouseAdSdk>(engine::HouseAdSdk::Mode::House));
    engine::AdSdk& sdk = engine::AdSdk::Instance();
    int64_t delivered = 0;
    std::vector<engine::AdSdk::AdId> ads;
    for (int i = 0; i < EVENTS; ++i) {
        ads.push_back(
            sdk.Create(engine::AdSdk::Format::Rewarded, "bench", [&](const engine::AdSdk::Event&) { ++delivered; }));
    }
    engine::AdSdk::DeliverEvents();  // the creations reach the thread

    for (auto _ : state) {
        for (engine::AdSdk::AdId ad : ads) sdk.Show(ad);
        engine::AdSdk::DeliverEvents();
    }
    if (delivered != static_cast<int64_t>(state.iterations()) * EVENTS) state.SkipWithError("events went missing");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * EVENTS);
    state.counters["per_event"] = benchmark::Counter(static_cast<double>(state.iterations()) * EVENTS,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::AdSdk::SetInstance(nullptr);
}
BENCHMARK(BM_HouseAdSdkEventHandOver)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
