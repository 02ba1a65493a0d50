#include "play_ui/pause_ui_controller.h"

#include "audio/audio_manager.h"
#include "engine/ui/button.h"
#include "ui/android_back_button_manager.h"
#include "ui/open_panel_list.h"

PauseUIController* PauseUIController::_instance = nullptr;

void PauseUIController::Awake() { _instance = this; }

void PauseUIController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
    PanelController::OnDestroy();
}

void PauseUIController::Start()
{
    if (_playButton) _playButton->onClickAction = [this] { OnClickPlayButton(); };
    // A plain panel hides a quarter second after ClosePanel; at the start of the scene it must not show at all.
    CloseImmediate();
}

void PauseUIController::OnApplicationPause(bool paused)
{
    if (paused && !OpenPanelList::IsShown(this)) SetOnUI();
}

void PauseUIController::SetOnUI()
{
    SetOnPanel(true);
    AndroidBackButtonManager::GetSharedInstance()->SetBackButtonEvent({this, &PauseUIController::BackButtonEvent});
}

void PauseUIController::CloseUI()
{
    ClosePanel();
    AndroidBackButtonManager::GetSharedInstance()->RemoveBackButtonEvent({this, &PauseUIController::BackButtonEvent});
}

void PauseUIController::BackButtonEvent() { CloseUI(); }

void PauseUIController::OnClickPlayButton()
{
    AudioManager::PlayEffect("Sounds/SFX/UI_button");
    CloseUI();
}
