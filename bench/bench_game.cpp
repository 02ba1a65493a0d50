/*
 * Resets the game's process-wide state, so that a benchmark does not start from the records of the
 * one before, then loads the records, seeds the random numbers and hooks up the engine.
 */
#include "bench_game.h"

#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "scenes/in_game_scene.h"
#include "scenes/world_scene.h"

BenchGame::BenchGame(uint32_t seed)
{
    engine::Log::SetEcho(false);
    engine::PlayerPrefs::UseStore(nullptr);
    // A returning guest: no tutorial over the board, no sign-in screen over the world.
    engine::PlayerPrefs::SetInt("IsTutorialClear", 1);
    engine::PlayerPrefs::SetInt("LogInType", 2);
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
    GameData::_playerStat.reset();
    GameData::_prevData.reset();
    GameData::LoadData();
    GameData::LoadPrevData();
    engine::Random::InitState(seed);
    engine::Engine::Instance().SetPlatform(&_platform);
    WorldScene::Register();
    InGameScene::Register();
}

BenchGame::~BenchGame()
{
    engine::Engine::Instance().Shutdown();
    // _platform is destroyed right after this body, so the engine must let go of it, but only once
    // Shutdown is done.
    engine::Engine::Instance().SetPlatform(nullptr);
}
