#pragma once
// The play scene, as the game builds it with every screen, on the headless engine: English texts, a returning
// player (no tutorial over the HUD), and helpers to press widgets and count sounds and analytics events.
#include <string>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/analytics.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "locale/localization_manager.h"
#include "play/play_scene_manager.h"
#include "play_ui/play_scene_ui_controller.h"
#include "support/headless_game.h"

class PlayUiTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        engine::EventSystem::Reset();
        engine::Analytics::Reset();
        LocalizationManager::GetSharedInstance()->LoadScript(engine::SystemLanguage::English);
        GameData::SetIsTutorialClear(1);  // no tutorial over the HUD
    }

    // The scene and its first frames: every screen has closed itself.
    void Open()
    {
        StartPlayScene();
        StepSeconds(0.5);
    }
    // A fresh game in this country and difficulty on this board, once every screen has closed itself.
    void OpenOn(WorldManager::Country country, Enums::DifficultyState difficulty, const Tiers& board)
    {
        SetCountry(country, difficulty);
        StartPlayScene();
        SetBoard(board);
        StepSeconds(0.5);
    }

    static PlaySceneUIController& Hud() { return *PlaySceneUIController::_instance; }
    static PlaySceneManager& Driver() { return *PlaySceneManager::_instance; }

    static bool Logged(const std::string& name, const std::string& key, const std::string& value)
    {
        return EventCount(name, key, value) > 0;
    }
    static int EventCount(const std::string& name, const std::string& key = {}, const std::string& value = {})
    {
        int count = 0;
        for (const engine::Analytics::Event& e : engine::Analytics::Events()) {
            if (e.name != name) continue;
            const auto it = e.parameters.find(key);
            if (key.empty() || (it != e.parameters.end() && it->second == value)) ++count;
        }
        return count;
    }
};
