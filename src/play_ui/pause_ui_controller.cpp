#include "play_ui/pause_ui_controller.h"

#include "engine/ui/button.h"
#include "ui/open_panel_list.h"
#include "ui/screen_protocol.h"

PauseUIController* PauseUIController::_instance = nullptr;

void PauseUIController::Awake() { _instance = this; }

void PauseUIController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
    PanelController::OnDestroy();
}

void PauseUIController::Start()
{
    ScreenProtocol::Bind(_playButton, this, &PauseUIController::OnClickPlayButton);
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
    ScreenProtocol::PushBackKey(this);
}

void PauseUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void PauseUIController::BackButtonEvent() { CloseUI(); }

void PauseUIController::OnClickPlayButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}
