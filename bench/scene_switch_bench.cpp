// The frame that builds a scene: from a difficulty card to the play scene, and from "to world" back to the
// world (headless: the scene graph, the art and the behaviours' Awake and Start, without the GPU upload).
#include <string_view>

#include <benchmark/benchmark.h>

#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/player_prefs.h"
#include "scenes/in_game_scene.h"
#include "scenes/world_scene.h"

namespace {
void BM_SceneSwitch(benchmark::State& state, const char* scene)
{
    engine::Log::SetEcho(false);
    engine::PlayerPrefs::UseStore(nullptr);
    engine::PlayerPrefs::SetInt("IsTutorialClear", 1);
    engine::PlayerPrefs::SetInt("LogInType", 2);  // a returning guest: no sign-in screen
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
    GameData::_playerStat.reset();
    GameData::_prevData.reset();
    GameData::LoadData();
    GameData::LoadPrevData();
    engine::Random::InitState(5);
    engine::HeadlessPlatform platform;
    engine::Engine& engine = engine::Engine::Instance();
    engine.SetPlatform(&platform);
    WorldScene::Register();
    InGameScene::Register();
    const char* other = std::string_view(scene) == WorldScene::NAME ? InGameScene::NAME : WorldScene::NAME;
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
    engine.Shutdown();
    engine.SetPlatform(nullptr);
}
BENCHMARK_CAPTURE(BM_SceneSwitch, to_play_scene, InGameScene::NAME)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_SceneSwitch, to_world_scene, WorldScene::NAME)->Unit(benchmark::kMillisecond)->Iterations(20);
}  // namespace
