// The cost of building one frame's draw list for the play scene (headless: the real scene graph with its
// board, scenery and interface; the budget is 0.2 ms a frame on one core).
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "data/scene_names.h"
#include "engine/core/engine.h"
#include "engine/render/draw_list_builder.h"

namespace {
void BM_DrawListBuildPlayScene(benchmark::State& state)
{
    BenchGame game(11);
    engine::Engine& engine = engine::Engine::Instance();
    const engine::HeadlessPlatform& platform = game.platform();
    engine.LoadSceneAsync(SceneNames::IN_GAME_SCENE);
    for (int i = 0; i < 60; ++i) engine.Tick();  // past the opening tweens, as a player sees the board

    engine::DrawListBuilder builder;
    engine::DrawList list;
    for (auto _ : state) {
        builder.Build(engine.Objects(), platform.ScreenSize(), list);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
    state.counters["meshes"] = static_cast<double>(list.opaque.size() + list.transparent.size());
    state.counters["interface"] = static_cast<double>(list.ui().size());
}
BENCHMARK(BM_DrawListBuildPlayScene)->Unit(benchmark::kMicrosecond);
}  // namespace
