#pragma once
// The world scene as the game builds it, on the headless engine: English texts, a player who has chosen how
// to sign in, and helpers to reach its controllers.
#include <string_view>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/audio/audio_log.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"
#include "progress/game_manager.h"
#include "scenes/in_game_scene.h"
#include "scenes/world_scene.h"
#include "support/headless_game.h"
#include "world/country_controller.h"
#include "world/world_main_ui_controller.h"
#include "world/world_manager.h"

class WorldSceneTest : public HeadlessGame {
protected:
    static constexpr float LOGO_SECONDS = 2.6f;

    void SetUp() override
    {
        HeadlessGame::SetUp();
        engine::EventSystem::Reset();
        engine::Application::ResetQuit();
        LocalizationManager::GetSharedInstance()->LoadScript(engine::SystemLanguage::English);
        GameData::SetLogInType(Enums::LogInType::Guest);
        GameData::_isFirstLanchingAction = false;
        WorldScene::Register();
    }
    void TearDown() override
    {
        GameData::_isFirstLanchingAction = false;
        HeadlessGame::TearDown();
    }

    // Builds "WorldScene" and runs its first frame.
    void OpenWorld()
    {
        engine::Engine::Instance().LoadSceneAsync(SceneNames::WORLD_SCENE);
        Step();
    }
    // A return from a game: no logo, the opening starts on the first frame.
    void ReturnToWorld()
    {
        GameData::_isFirstLanchingAction = true;
        OpenWorld();
    }
    // A scene as a player reaches it: the world on a return from a game, or a returning player's game.
    void EnterScene(std::string_view scene)
    {
        if (scene == SceneNames::WORLD_SCENE) {
            ReturnToWorld();
        } else {
            GameData::SetIsTutorialClear(1);  // no tutorial over the HUD
            StartPlayScene();
        }
    }
    // Ends the scene and every object, as between two runs of the game; the scenes stay registered.
    void Restart()
    {
        engine::Engine::Instance().Shutdown();
        engine::AudioLog::Clear();
        GameManager::GetSharedInstance();
        InGameScene::Register();
        WorldScene::Register();
    }
    static void SetProgress(WorldManager::Country country, Enums::DifficultyState state)
    {
        GameData::_playerStat->_countryDifficulty.Set(static_cast<int32_t>(country), state);
    }
    static void Select(WorldManager::Country country, Enums::DifficultyState difficulty)
    {
        GameData::_playerStat->_selectedCountry = country;
        GameData::_playerStat->_selectedDifficulty = difficulty;
    }

    static WorldManager& World() { return *WorldManager::_instance; }
    static WorldMainUIController& MainUi() { return *WorldMainUIController::_instance; }
    static CountryController& Model(WorldManager::Country c) { return *World()._country[static_cast<size_t>(c)]; }
    static float AnchorX() { return World()._worldAnchor->transform().localPosition().x; }
    // The anchor x that puts a country in the middle of the screen.
    static float RestX(WorldManager::Country c) { return -Model(c).transform()->localPosition().x; }
};
