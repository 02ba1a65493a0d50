/*
 * Shows a panel whose rows mirror the stored mission slots. SetOnUI opens it, redraws the rows
 * through SetMissionInfo and registers for the back key; CloseUI hides it and unregisters. A row
 * that changes its slot comes back through Instance and SetMissionInfo, so the record stays the
 * one source of what is drawn.
 */
#include "progress/mission_ui_controller.h"

#include <string>

#include "data/game_data.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "progress/mission_item_ui_controller.h"
#include "ui/screen_protocol.h"

MissionUIController* MissionUIController::Instance = nullptr;

void MissionUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void MissionUIController::Start()
{
    ScreenProtocol::Bind(_okButton, this, &MissionUIController::OnClickOkButton);
    ScreenProtocol::Bind(_infoButton, this, &MissionUIController::OnClickInfoButton);
    ScreenProtocol::Bind(_missionInfoButton, this, &MissionUIController::OnClickInfoButton);
    ClosePanel();
}

void MissionUIController::OnDestroy()
{
    // A screen that has already been replaced by a newer one leaves the newer pointer alone.
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// Every row is redrawn from the record on opening, so the screen never shows a stale mission.
void MissionUIController::SetOnUI()
{
    SetOnPanel(true);
    for (int32_t i = 0; i < static_cast<int32_t>(_missionItem.size()); ++i) SetMissionInfo(i);
    ScreenProtocol::PushBackKey(this);
}

void MissionUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void MissionUIController::BackButtonEvent() { CloseUI(); }

// A row shows its slot as stored; a slot without a row is a scene fault, logged.
void MissionUIController::SetMissionInfo(int32_t missionIndex)
{
    // The range is tested before the entry is read: with three rows 0 to 2 pass, while -1 or 3
    // never reaches the array.
    if (missionIndex < 0 || missionIndex >= static_cast<int32_t>(_missionItem.size()) ||
        !_missionItem[static_cast<size_t>(missionIndex)]) {
        engine::Log::Error("MissionUIController has no row for mission " + std::to_string(missionIndex));
        return;
    }
    // The reward item is read by GetStoredRewardItemType, so the row draws the same unchecked
    // value that a claim will use.
    _missionItem[static_cast<size_t>(missionIndex)]->SetMissionItemInfo(
        GameData::GetMissionType(missionIndex), GameData::GetMissionParams(missionIndex, 0),
        GameData::GetMissionParams(missionIndex, 1), GameData::GetMissionProgress(missionIndex),
        GameData::GetMaxMissionProgress(missionIndex), GetStoredRewardItemType(missionIndex),
        GameData::GetMissionRewardCount(missionIndex), GameData::GetMissionRefreshTime(missionIndex));
}

Enums::ItemType MissionUIController::GetStoredRewardItemType(int32_t missionIndex)
{
    // Slot 2 reads "MissionRewardItemType2"; a missing key gives 0. The cast checks nothing, so a
    // caller must test the range before it indexes or grants with the result.
    const std::string key = "MissionRewardItemType" + std::to_string(missionIndex);
    return static_cast<Enums::ItemType>(engine::PlayerPrefs::GetInt(key, 0));
}

// --- buttons

void MissionUIController::OnClickOkButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}

void MissionUIController::OnClickInfoButton()
{
    ScreenProtocol::PlayButtonSound();
    if (_missionInfoObj) _missionInfoObj->SetActive(!_missionInfoObj->activeSelf());
}
