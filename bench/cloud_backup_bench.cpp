// A headless frame of the play scene while a cloud backup is in flight to a server that takes the connection and
// never answers, against the same frames with none. The exchange is polled every frame; the two must not differ
// by anything a player could see. An upload gives up after 5 s of game time (300 frames): a new one starts then,
// outside the timing, so one is always in flight.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "data/world_constans.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/http_client.h"
#include "support/silent_listener.h"

namespace {
void BM_PlayFrameWithUploadInFlight(benchmark::State& state, bool uploading)
{
    SilentListener silent;
    BenchGame game(13);
    engine::Engine& engine = engine::Engine::Instance();
    engine.LoadSceneAsync(SceneNames::IN_GAME_SCENE);
    engine.Tick();
    engine::GameObject::Create("GameData")->AddComponent<GameData>();
    GameData::SetLogInType(Enums::LogInType::SocialLogIn);
    World_Constans::_gameDataServerUrl = silent.Url("/gamedata");
    int64_t uploads = 0;
    std::chrono::steady_clock::duration longest{};
    for (auto _ : state) {
        if (uploading && engine::HttpClient::InFlightCount() == 0) {
            state.PauseTiming();
            GameData::SaveData(true);
            ++uploads;
            state.ResumeTiming();
        }
        const auto before = std::chrono::steady_clock::now();
        engine.Tick();
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
    }
    state.counters["uploads"] = static_cast<double>(uploads);
    // A hitch is what a player sees, not the mean: the longest frame of the run.
    state.counters["longest_frame_us"] = std::chrono::duration<double, std::micro>(longest).count();
    World_Constans::_gameDataServerUrl.clear();
}
BENCHMARK_CAPTURE(BM_PlayFrameWithUploadInFlight, none, false)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_PlayFrameWithUploadInFlight, silent_server, true)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
}  // namespace
