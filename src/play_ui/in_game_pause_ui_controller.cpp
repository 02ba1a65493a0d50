/*
 * Runs the pause menu from opening to its outcome. Opening shows the panel and registers it for
 * the back key, and closing undoes both, so the two calls must stay paired. Restart and exit go
 * through a yes/no popup first, and their work runs only from the callback handed to it. Both then
 * clear the saved game, after which one rebuilds the board in place and the other loads the world
 * scene.
 */
#include "play_ui/in_game_pause_ui_controller.h"

#include <string>

#include "ads/admob_manager.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "locale/localization_manager.h"
#include "play/play_scene_manager.h"
#include "play_ui/minimap_ui_controller.h"
#include "settings/setting_ui_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"

InGamePauseUIController* InGamePauseUIController::Instance = nullptr;

namespace {
// A yes/no confirmation with the texts of these ids; nothing happens on no.
void Confirm(const char* titleId, const char* textId, PopupUIController::Action onYes)
{
    PopupUIController* popup = PopupUIController::Instance;
    if (!popup) {
        // Without a popup the action is dropped, not run unconfirmed: a game is never wiped
        // without a yes.
        engine::Log::Warning("InGamePauseUIController: no popup in this scene to confirm " + std::string(textId));
        return;
    }
    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    popup->SetOnPopupUI(text->GetLocalizedString(titleId), text->GetLocalizedString(textId),
                        text->GetLocalizedString("Button_Yes"), text->GetLocalizedString("Button_No"), std::move(onYes),
                        nullptr);
}
}  // namespace

void InGamePauseUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void InGamePauseUIController::OnDestroy()
{
    // A newer menu may already have put itself in Instance; only the current holder clears it.
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

void InGamePauseUIController::Start()
{
    ScreenProtocol::Bind(_closeButton, this, &InGamePauseUIController::OnClickCloseButton);
    ScreenProtocol::Bind(_settingButton, this, &InGamePauseUIController::OnClickSettingButton);
    ScreenProtocol::Bind(_restartButton, this, &InGamePauseUIController::OnClickRestartButton);
    ScreenProtocol::Bind(_goToMainButton, this, &InGamePauseUIController::OnClickGoToMainButton);
    // ClosePanel, not CloseUI: no back-key entry has been pushed yet, so there is none to remove.
    ClosePanel();
}

void InGamePauseUIController::SetOnUI()
{
    SetOnPanel(true);
    ScreenProtocol::PushBackKey(this);
}

void InGamePauseUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void InGamePauseUIController::BackButtonEvent() { CloseUI(); }

// --- buttons

void InGamePauseUIController::OnClickCloseButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}

void InGamePauseUIController::OnClickSettingButton()
{
    // Closed before the settings open, so this menu's back-key entry is gone by then.
    CloseUI();
    if (SettingUIController* settings = SettingUIController::Instance) {
        settings->SetOnUI();
    } else {
        engine::Log::Warning("SettingUIController is not in this scene");
    }
}

void InGamePauseUIController::OnClickRestartButton()
{
    // The callback keeps a plain pointer to this menu, so it must not outlive it.
    Confirm("Pop_Caution_Title", "Pop_Caution_Restart", [this] { Restart(); });
}

void InGamePauseUIController::OnClickGoToMainButton()
{
    Confirm("Pop_Exit_Title", "Pop_Exit_Text", [this] { Leave(); });
}

// --- confirmed actions

// A new game on the same country and difficulty, without reloading the scene.
void InGamePauseUIController::Restart()
{
    CloseUI();
    GameData::ClearPrevData();
    // Saved at once, so the cleared state is what is stored before the new game begins.
    GameData::SaveData(false);
    if (PlayBoardController* board = PlayBoardController::_instance) board->RegenerateBoard();
    if (PlaySceneManager* driver = PlaySceneManager::_instance) driver->RegenerateGame();
    // Must follow the board's rebuild: the strip compares its tier with the board's best. Going
    // from 9 to 1 it lays itself out again; asked earlier it would still see 9 and change nothing.
    if (MinimapUIController* strip = MinimapUIController::Instance) strip->RefreshMinimap();
    AdmobManager::GetSharedInstance()->ShowInterstitialAd();
}

// The board left behind cannot be continued from the world map.
void InGamePauseUIController::Leave()
{
    GameData::ClearPrevData();
    GameData::SaveData(false);
    // The loading screen goes up before the load is requested, and a scene without one still
    // leaves.
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    engine::Engine::Instance().LoadSceneAsync(SceneNames::WORLD_SCENE);
}
