#pragma once
// The play scene with its HUD, pause screens, flash and mission toast on the headless engine. Each screen is
// added here only when the scene does not build it itself, so the tests run the same before and after the
// scene builds them.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/audio/audio_log.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/analytics.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "play/play_scene_manager.h"
#include "play_ui/play_scene_ui_controller.h"
#include "scenes/in_game_scene.h"
#include "scenes/play_ui/hud_layout.h"
#include "scenes/play_ui/pause_layout.h"
#include "scenes/play_ui/small_screens_layout.h"
#include "scenes/ui_kit/loading_ui_prefab.h"
#include "scenes/ui_kit/popup_ui_prefab.h"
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
        engine::Engine::Instance().RegisterScene(InGameScene::NAME, &BuildScene);
    }

    static void BuildScene()
    {
        InGameScene::Build();
        if (!engine::GameObject::Find("PopupUI")) PopupUIPrefab::Build();
        if (!engine::GameObject::Find("LoadingUI")) LoadingUIPrefab::Build();
        if (!engine::GameObject::Find("PlaySceneUI")) HudLayout::Build();
        if (!engine::GameObject::Find("InGamePauseUI")) PauseLayout::BuildInGamePause();
        if (!engine::GameObject::Find("PauseUI")) PauseLayout::BuildPauseOverlay();
        if (!engine::GameObject::Find("FlashUI")) SmallScreensLayout::BuildFlash();
        if (!engine::GameObject::Find("MissionToastUI")) {
            const auto* hud = engine::GameObject::Find("PlaySceneUI")->GetComponent<PlaySceneUIController>();
            SmallScreensLayout::BuildMissionToast(hud->_missionButton->gameObject()->GetComponent<engine::RectTransform>());
        }
    }

    // The scene and its first frames: every screen has closed itself.
    void Open()
    {
        StartPlayScene();
        StepSeconds(0.5);
    }

    void Tap(const engine::Component* widget)
    {
        const glm::vec2 p = widget->gameObject()->GetComponent<engine::RectTransform>()->ScreenPosition();
        Press(p);
        Release(p);
    }

    static PlaySceneUIController& Hud() { return *PlaySceneUIController::_instance; }
    static PlaySceneManager& Driver() { return *PlaySceneManager::_instance; }

    static int EffectCount(std::string_view path)
    {
        int count = 0;
        for (const engine::AudioLog::Entry& e : engine::AudioLog::Entries()) {
            if (e.kind == engine::AudioLog::Entry::Kind::Effect && e.resourcePath == path) ++count;
        }
        return count;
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
