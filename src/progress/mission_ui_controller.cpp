#include "progress/mission_ui_controller.h"

#include <string>

#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "progress/mission_item_ui_controller.h"
#include "ui/android_back_button_manager.h"

MissionUIController* MissionUIController::Instance = nullptr;

namespace {
void Bind(engine::Button* button, MissionUIController* screen, void (MissionUIController::*handler)())
{
    if (button) button->onClickAction = [screen, handler] { (screen->*handler)(); };
}
}  // namespace

void MissionUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void MissionUIController::Start()
{
    Bind(_okButton, this, &MissionUIController::OnClickOkButton);
    Bind(_infoButton, this, &MissionUIController::OnClickInfoButton);
    Bind(_missionInfoButton, this, &MissionUIController::OnClickInfoButton);
    ClosePanel();
}

void MissionUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

void MissionUIController::SetOnUI()
{
    SetOnPanel(true);
    for (int32_t i = 0; i < static_cast<int32_t>(_missionItem.size()); ++i) SetMissionInfo(i);
    AndroidBackButtonManager::GetSharedInstance()->SetBackButtonEvent({this, &MissionUIController::BackButtonEvent});
}

void MissionUIController::CloseUI()
{
    ClosePanel();
    AndroidBackButtonManager::GetSharedInstance()->RemoveBackButtonEvent({this, &MissionUIController::BackButtonEvent});
}

void MissionUIController::BackButtonEvent() { CloseUI(); }

void MissionUIController::SetMissionInfo(int32_t missionIndex)
{
    if (missionIndex < 0 || missionIndex >= static_cast<int32_t>(_missionItem.size()) ||
        !_missionItem[static_cast<size_t>(missionIndex)]) {
        engine::Log::Error("MissionUIController has no row for mission " + std::to_string(missionIndex));
        return;
    }
    _missionItem[static_cast<size_t>(missionIndex)]->SetMissionItemInfo(
        GameData::GetMissionType(missionIndex), GameData::GetMissionParams(missionIndex, 0),
        GameData::GetMissionParams(missionIndex, 1), GameData::GetMissionProgress(missionIndex),
        GameData::GetMaxMissionProgress(missionIndex), GetStoredRewardItemType(missionIndex),
        GameData::GetMissionRewardCount(missionIndex), GameData::GetMissionRefreshTime(missionIndex));
}

Enums::ItemType MissionUIController::GetStoredRewardItemType(int32_t missionIndex)
{
    const std::string key = "MissionRewardItemType" + std::to_string(missionIndex);
    return static_cast<Enums::ItemType>(engine::PlayerPrefs::GetInt(key, 0));
}

// --- buttons

void MissionUIController::OnClickOkButton()
{
    AudioManager::PlayEffect("Sounds/SFX/UI_button");
    CloseUI();
}

void MissionUIController::OnClickInfoButton()
{
    AudioManager::PlayEffect("Sounds/SFX/UI_button");
    if (_missionInfoObj) _missionInfoObj->SetActive(!_missionInfoObj->activeSelf());
}
