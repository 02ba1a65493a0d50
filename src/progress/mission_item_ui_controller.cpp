#include "progress/mission_item_ui_controller.h"

#include <algorithm>

#include "ads/admob_manager.h"
#include "ads/reward_item.h"
#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "data/utility.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/game_text.h"
#include "locale/localization_manager.h"
#include "locale/text_localization_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "progress/game_manager.h"
#include "progress/item_count_ui_controller.h"
#include "progress/mission_ui_controller.h"
#include "ui/label_fitter.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"
#include "ui/sprite_change_controller.h"

using Mission = Enums::MissionType;

namespace {
constexpr const char* GET_ITEM_SOUND = "Sounds/SFX/mission_getitem";

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}
void SetShown(engine::Component* widget, bool shown)
{
    if (widget) widget->gameObject()->SetActive(shown);
}

// The row of a slot while the video plays: the screen may be gone when the video's answer comes.
MissionItemUIController* RowOf(int32_t slot)
{
    MissionUIController* screen = MissionUIController::Instance;
    return screen && slot >= 0 && slot < static_cast<int32_t>(screen->_missionItem.size())
               ? screen->_missionItem[static_cast<size_t>(slot)]
               : nullptr;
}

// The video was watched: the refill is owed even if the mission screen closed meanwhile.
void OnRefillVideoFinished(int32_t slot)
{
    LoadingUIController::Close();
    if (MissionItemUIController* row = RowOf(slot)) {
        row->AdFinishCallback();
    } else {
        GameManager::GetSharedInstance()->RefillMission(slot);  // the video was watched: the mission is owed
    }
    AudioManager::PlayEffect(GET_ITEM_SOUND);
    engine::Analytics::LogEvent("ad_show", {{"ad_type", "mission_refill"}});
}

}  // namespace

void MissionItemUIController::Start()
{
    ScreenProtocol::Bind(_collectRewardButton, this, &MissionItemUIController::OnClickCollectRewardButton);
    ScreenProtocol::Bind(_removeMissionButton, this, &MissionItemUIController::OnClickRemoveMissionButton);
    ScreenProtocol::Bind(_refillButton, this, &MissionItemUIController::OnClickRefillButton);
}

// Real time: the countdown follows the clock, and the play scene's pause stops game time.
void MissionItemUIController::Update()
{
    _uiRefreshTime -= engine::Time::unscaledDeltaTime();
    if (_uiRefreshTime >= 0.0f) return;
    SetRemainTimeText();
    _uiRefreshTime = UI_REFRESH_INTERVAL;
}

// A row shows one of three states: a running mission, its reward to collect, or the wait until a new one.
void MissionItemUIController::SetMissionItemInfo(Mission missionType, int32_t missionParam0, int32_t missionParam1,
                                                 int32_t progress, int32_t maxProgress, Enums::ItemType rewardItemType,
                                                 int32_t rewardCount, const engine::DateTime& refreshTime)
{
    _refreshDate = refreshTime;
    // An empty slot is never complete: one never stored holds a maximum of 0.
    if (missionType != Mission::None && progress >= maxProgress) {
        if (_clearCheckImage) _clearCheckImage->SetSprite(CLEAR_CHECK_COMPLETE, false);
        SetShown(_missionObj, false);
        SetShown(_rewardObj, true);
        SetRewardInfo(rewardItemType, rewardCount);
        SetShown(_collectRewardButton, true);
        SetShown(_refillObj, false);
        SetShown(_remainTimeObj, false);
        SetShown(_removeMissionButton, false);
        return;
    }
    if (_clearCheckImage) _clearCheckImage->SetSprite(CLEAR_CHECK_OPEN, false);
    if (missionType == Mission::None) {
        SetShown(_missionObj, false);
        SetShown(_rewardObj, false);
        SetShown(_collectRewardButton, false);
        SetShown(_refillObj, true);
        SetShown(_remainTimeObj, true);
        SetRemainTimeText();
        SetShown(_removeMissionButton, false);
        return;
    }

    SetShown(_missionObj, true);
    const std::string kind = std::to_string(static_cast<int32_t>(missionType));
    if (auto* title =
            _missionNameText ? _missionNameText->gameObject()->GetComponent<TextLocalizationController>() : nullptr) {
        title->SetLocalizationString("Mission_Title0" + kind);
        // Two words may take two lines rather than shrink the row; one word (Japanese, a compound) keeps one.
        if (auto* fitter = _missionNameText->gameObject()->GetComponent<LabelFitter>())
            fitter->_maxLines = LabelFitter::LinesBetweenWords(_missionNameText->text);
    }
    if (_missionContentsText) {
        if (std::optional<std::string> text = MissionContents(missionType, missionParam0, missionParam1, maxProgress)) {
            _missionContentsText->text = *text;
        }
    }
    if (_progressText) _progressText->text = std::to_string(progress) + "/" + std::to_string(maxProgress);
    if (engine::RectTransform* fill =
            _progressGaugeImage ? _progressGaugeImage->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
        // progress < maxProgress here, so the maximum is above 0
        fill->anchorMax.x = static_cast<float>(static_cast<double>(progress) / maxProgress);
    }
    SetShown(_rewardObj, true);
    SetRewardInfo(rewardItemType, rewardCount);
    SetShown(_collectRewardButton, false);
    SetShown(_refillObj, false);
    SetShown(_remainTimeObj, false);
    SetShown(_removeMissionButton, true);
}

// The localized line with its placeholders ("*", "@", "#") filled in as the mission kind uses them.
std::optional<std::string> MissionItemUIController::MissionContents(Mission missionType, int32_t missionParam0,
                                                                    int32_t missionParam1, int32_t maxProgress)
{
    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    const auto country = [&] { return text->GetLocalizedString("Country_" + std::to_string(missionParam0)); };
    const std::string script =
        text->GetLocalizedString("Mission_Content0" + std::to_string(static_cast<int32_t>(missionType)));
    switch (missionType) {
        case Mission::TierInCountry:
            return Utility::ReplaceAll(
                Utility::ReplaceAll(Utility::ReplaceAll(script, "*", country()), "@", std::to_string(missionParam1)),
                "#", text->GetBuildingName(static_cast<WorldManager::Country>(missionParam0), missionParam1));
        case Mission::PlayInCountry: {
            std::string difficulty;
            if (missionParam1 >= 0 && missionParam1 < static_cast<int32_t>(GameText::_difficultyKey.size())) {
                difficulty = text->GetLocalizedString(GameText::_difficultyKey[static_cast<size_t>(missionParam1)]);
            } else {
                engine::Log::Error("Mission difficulty " + std::to_string(missionParam1) + " has no name");
            }
            return Utility::ReplaceAll(Utility::ReplaceAll(script, "*", country()), "@", difficulty);
        }
        case Mission::PlayOneTime:
            return Utility::ReplaceAll(script, "*", country());
        case Mission::ConstructTier:
            return Utility::ReplaceAll(Utility::ReplaceAll(script, "@", std::to_string(missionParam0)), "*",
                                       std::to_string(maxProgress));
        case Mission::Share:
            return script;
        default:
            return std::nullopt;
    }
}

// The reward's picture and count; an unknown stored item shows nothing rather than a wrong picture.
void MissionItemUIController::SetRewardInfo(Enums::ItemType rewardItemType, int32_t rewardCount)
{
    const auto item = static_cast<int32_t>(rewardItemType);
    if (_rewardIconImage) {
        // A stored value that is no item shows no picture rather than another item's.
        const bool known = item >= 0 && item < static_cast<int32_t>(_rewardIconImage->_sprite.size());
        _rewardIconImage->gameObject()->SetActive(known);
        if (known) _rewardIconImage->SetSprite(item, false);
    }
    if (_rewardCountText) _rewardCountText->text = "x " + std::to_string(rewardCount);
}

// A wait as hh:mm:ss within the day, never negative.
std::string MissionItemUIController::RemainTimeText(const engine::DateTime& time, const engine::DateTime& now)
{
    const int64_t seconds = std::max<int64_t>(time.SecondsSince(now), 0);
    return Utility::GetLeadingZerosNumber(seconds / 3600 % 24) + ":" +
           Utility::GetLeadingZerosNumber(seconds / 60 % 60) + ":" + Utility::GetLeadingZerosNumber(seconds % 60);
}

void MissionItemUIController::SetRemainTimeText()
{
    if (_remainTimeText) _remainTimeText->text = RemainTimeText(_refreshDate, engine::Clock::Now());
}

// --- buttons

void MissionItemUIController::OnClickCollectRewardButton()
{
    AudioManager::PlayEffect(GET_ITEM_SOUND);
    const Enums::ItemType item = MissionUIController::GetStoredRewardItemType(_itemIndex);
    const int32_t count = GameData::GetMissionRewardCount(_itemIndex);
    const auto value = static_cast<int32_t>(item);
    if (value >= 0 && value <= static_cast<int32_t>(Enums::ItemType::TierUp)) {
        GameData::AddItem(item, count);
    } else {
        engine::Log::Warning("Mission slot " + std::to_string(_itemIndex) + " rewards item " + std::to_string(value) +
                             ", which does not exist: nothing is granted");
    }
    if (ItemCountUIController* pop = ItemCountUIController::Instance) pop->SetOnUI({RewardItem{item, count}});
    GameData::SaveData(false);
    EmptySlot();
    GameManager::RefreshBadges();
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->RefreshItemCount();
    Redraw();
}

// Dropping a mission empties the slot and starts its refill wait.
void MissionItemUIController::OnClickRemoveMissionButton()
{
    AudioManager::PlayEffect(GET_ITEM_SOUND);
    EmptySlot();
    GameManager::RefreshBadges();
    Redraw();
}

// A video refills the slot at once; the answer is handled even if this row is gone by then.
void MissionItemUIController::OnClickRefillButton()
{
    ScreenProtocol::PlayButtonSound();
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    const int32_t slot = _itemIndex;
    AdmobManager::GetSharedInstance()->ShowVideoAds([slot] { OnRefillVideoFinished(slot); },
                                                    &LoadingUIController::Close, &PopupUIController::ShowVideoFailed);
}

void MissionItemUIController::AdFinishCallback()
{
    GameManager::GetSharedInstance()->RefillMission(_itemIndex);
    Redraw();
}

// An empty slot waits out its refill time; its maximum keeps it from reading as complete.
void MissionItemUIController::EmptySlot()
{
    GameData::SetMissionRefreshTime(_itemIndex, engine::Clock::Now().AddSeconds(EMPTY_SLOT_SECONDS));
    GameData::SetMissionType(_itemIndex, Mission::None);
    GameData::SetMissionProgress(_itemIndex, 0);
    GameData::SetMaxMissionProgress(_itemIndex, EMPTY_SLOT_MAX_PROGRESS);
}

void MissionItemUIController::Redraw()
{
    if (MissionUIController* screen = MissionUIController::Instance) screen->SetMissionInfo(_itemIndex);
}
