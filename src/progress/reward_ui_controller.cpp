#include "progress/reward_ui_controller.h"

#include <string>

#include "ads/admob_manager.h"
#include "ads/reward_item.h"
#include "data/game_data.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "play_ui/play_scene_ui_controller.h"
#include "play_ui/ui_particle_effect.h"
#include "progress/item_count_ui_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"

RewardUIController* RewardUIController::Instance = nullptr;

void RewardUIController::Awake() { Instance = this; }

void RewardUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelController::OnDestroy();
}

void RewardUIController::Start()
{
    ScreenProtocol::Bind(_rewardButton, this, &RewardUIController::OnClickRewardButton);
    ScreenProtocol::Bind(_rewardVideoButton, this, &RewardUIController::OnClickRewardVideoButton);
    _selectedCountry = GameData::_playerStat->_selectedCountry;
    _selectedCountryIndex = static_cast<int32_t>(_selectedCountry);
    CloseImmediate();
}

Enums::ItemType RewardUIController::ItemTypeOfTier(int32_t tier)
{
    return tier % 2 == 0 ? Enums::ItemType::ClearLowTier : Enums::ItemType::TierUp;
}

// Even and odd tiers show different prizes; the chosen one bursts into view.
void RewardUIController::SetOnUI(int32_t tier)
{
    SetOnPanel(true);
    _tier = tier;
    for (engine::GameObject* item : _itemObj) {
        if (item) item->SetActive(false);
    }
    if (engine::GameObject* item = _itemObj[tier % 2 == 0 ? 0 : 1]) {
        item->SetActive(true);
        if (engine::GameObject* effect = item->FindChild(GET_EFFECT)) {
            if (auto* particles = effect->GetComponent<UIParticleEffect>()) particles->Play();
        }
    }
    ScreenProtocol::PushBackKey(this);
}

// The plain reward is followed by an interstitial; the video's double reward is not.
void RewardUIController::OnClickRewardButton()
{
    ScreenProtocol::PlayButtonSound();
    AdFinishCallback(1);
    CloseUI();
    AdmobManager::GetSharedInstance()->ShowInterstitialAd();
}

// The video doubles the reward; granted only when the video's reward arrives.
void RewardUIController::OnClickRewardVideoButton()
{
    ScreenProtocol::PlayButtonSound();
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    AdmobManager::GetSharedInstance()->ShowVideoAds(
        [] {
            LoadingUIController::Close();
            // The scene may have changed while the video played: then the reward waits on its row.
            if (RewardUIController* screen = Instance) screen->AdFinishCallback(2);
        },
        &LoadingUIController::Close, &PopupUIController::ShowVideoFailed);
}

// The flag is set before the items are added: AddItem saves the record, flag and items together.
void RewardUIController::AdFinishCallback(int32_t count)
{
    CloseUI();
    PlayerStatistics& stat = *GameData::_playerStat;
    const int32_t c = _selectedCountryIndex;
    auto* rewards = c >= 0 && c < stat._countryFoundTierReward.Count() ? &stat._countryFoundTierReward.At(c) : nullptr;
    if (rewards && *rewards && _tier >= 1 && _tier - 1 < (*rewards)->Count()) {
        (*rewards)->Set(_tier - 1, 1);
    } else {
        engine::Log::Error("RewardUIController: no reward flag for country " + std::to_string(c) + " tier " +
                           std::to_string(_tier) + "; nothing granted");
        return;
    }
    const Enums::ItemType k = ItemTypeOfTier(_tier);
    if (ItemCountUIController* counts = ItemCountUIController::Instance) counts->SetOnUI({RewardItem{k, count}});
    GameData::AddItem(k, count);
}

// The HUD's counts are redrawn once the reward screen closes.
void RewardUIController::CloseUI()
{
    ClosePanel();
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->RefreshItemCount();
    ScreenProtocol::RemoveBackKey(this);
}

void RewardUIController::BackButtonEvent() { CloseUI(); }
