// The frame that builds a scene: from a difficulty card to the play scene, and from "to world" back to the
// world (headless: the scene graph, the art and the behaviours' Awake and Start, without the GPU upload).
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "data/scene_names.h"
#include "engine/core/engine.h"

namespace {
void BM_SceneSwitch(benchmark::State& state, const char* scene)
{
    BenchGame game(5);
    engine::Engine& engine = engine::Engine::Instance();
    const char* other =
        std::string_view(scene) == SceneNames::WORLD_SCENE ? SceneNames::IN_GAME_SCENE : SceneNames::WORLD_SCENE;
    for (auto _ : state) {
        state.PauseTiming();
        engine.LoadSceneAsync(other);
        for (int f = 0; f < 3; ++f) engine.Tick();
        engine.LoadSceneAsync(scene);
        state.ResumeTiming();
        engine.Tick();  // destroys the old scene, builds the new one, runs its first frame
    }
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
    state.SetLabel(engine.ActiveSceneName());
}
BENCHMARK_CAPTURE(BM_SceneSwitch, to_play_scene, SceneNames::IN_GAME_SCENE)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_SceneSwitch, to_world_scene, SceneNames::WORLD_SCENE)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
}  // namespace
