#include "ads/shop_ui_controller.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ads/admob_manager.h"
#include "ads/reward_item.h"
#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"
#include "progress/ad_reward_ui_controller.h"
#include "progress/item_count_ui_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"

ShopUIController* ShopUIController::Instance = nullptr;

namespace {
std::string Text(const char* id) { return LocalizationManager::GetSharedInstance()->GetLocalizedString(id); }

void OpenLoading()
{
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// The reward itself, which needs no screen: a video that ends after its scene is gone still pays out.
void GrantFreeItem(Enums::ItemType type)
{
    const RewardItem reward{type, 1};
    GameData::AddItem(reward._itemType, reward._count);
    AudioManager* audio = AudioManager::GetSharedInstance();
    audio->SetBgmVolume(1.0f);
    if (!audio->IsSfxMute()) audio->SetSfxVolume(1.0f);
    if (ItemCountUIController* counts = ItemCountUIController::Instance) counts->SetOnUI({reward});
    GameData::SetItemAdTime(engine::Clock::Now().AddSeconds(ShopUIController::AD_ITEM_WAIT_SECONDS));
}

// For the log only: stable names rather than numbers.
const char* ItemName(Enums::ItemType type)
{
    switch (type) {
        case Enums::ItemType::Undo:
            return "Undo";
        case Enums::ItemType::Cleaner:
            return "Cleaner";
        case Enums::ItemType::ClearLowTier:
            return "ClearLowTier";
        case Enums::ItemType::TierUp:
            return "TierUp";
    }
    return "?";
}
}  // namespace

// --- lifecycle

void ShopUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void ShopUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// The shop is built hidden; its free-item state is known from the start.
void ShopUIController::Start()
{
    ScreenProtocol::BindClose(_closeButton, this);
    ScreenProtocol::Bind(_infoButton, this, &ShopUIController::OnClickInfoButton);
    ScreenProtocol::Bind(_missionInfoButton, this, &ShopUIController::OnClickInfoButton);
    ScreenProtocol::Bind(_adRewardButton, this, &ShopUIController::OnClickAdRewardButton);
    SetShown(_missionInfoObj, false);
    // The flag is right from the first frame: other screens read it before the shop is ever opened.
    CheckItemAdTimer();
    ClosePanel();
}

// The countdown; it ends when the clock reaches "ItemAdTime", however far a changed clock put it.
void ShopUIController::Update()
{
    if (!_isAdTimerUpdate) return;
    const engine::DateTime now = engine::Clock::Now();
    if (now < _adReadyTime) {
        if (_adTimeText) _adTimeText->text = FormatWait(_adReadyTime.SecondsSince(now));
        return;
    }
    GameData::SetItemAdTime(now);
    ShowWaiting(false);
}

// --- the screen

void ShopUIController::SetOnUI()
{
    engine::Log::Info("ShopUIController SetOnUI");
    SetOnPanel(true);
    CheckItemAdTimer();
    ScreenProtocol::PushBackKey(this);
}

void ShopUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void ShopUIController::BackButtonEvent() { CloseUI(); }

// The free item and its countdown take turns: one of them shows, never both.
void ShopUIController::CheckItemAdTimer()
{
    _adReadyTime = GameData::GetItemAdTime();
    const engine::DateTime& ready = _adReadyTime;
    const engine::DateTime now = engine::Clock::Now();
    const bool waiting = now < ready;
    _isAdTimerUpdate = waiting;
    SetShown(_adRewardButton ? _adRewardButton->gameObject() : nullptr, !waiting);
    SetShown(_adTimerObject, waiting);
    if (waiting && _adTimeText) _adTimeText->text = FormatWait(ready.SecondsSince(now));
}

// Waiting or not: the button and the countdown take turns; the text rests at the full wait.
void ShopUIController::ShowWaiting(bool waiting)
{
    SetShown(_adRewardButton ? _adRewardButton->gameObject() : nullptr, !waiting);
    if (_adTimeText) _adTimeText->text = FormatWait(AD_ITEM_WAIT_SECONDS);
    SetShown(_adTimerObject, waiting);
    _isAdTimerUpdate = waiting;
}

// Minutes and seconds, never negative, for the free item's countdown.
std::string ShopUIController::FormatWait(int64_t seconds)
{
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof(text), "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

// --- the free item

void ShopUIController::OnClickInfoButton()
{
    ScreenProtocol::PlayButtonSound();
    if (_missionInfoObj) _missionInfoObj->SetActive(!_missionInfoObj->activeSelf());
}

// The item is drawn before the offer, so the popup names what the video gives.
void ShopUIController::OnClickAdRewardButton()
{
    const auto type = static_cast<Enums::ItemType>(engine::Random::Range(0, Enums::ITEM_TYPE_COUNT));
    auto watch = [type] {
        ShopUIController* shop = Instance;
        if (!shop) return;
        OpenLoading();
        shop->ShowAdItem(type);
    };
    AdRewardUIController* offer = AdRewardUIController::Instance;
    if (!offer) {
        engine::Log::Warning("ShopUIController: no item offer in this scene; the video starts at once");
        watch();
        return;
    }
    offer->SetOnItemPopupUI(Text("Danger_Item"), Text("Gift_Text02"), type, Text("Button_Ok"), watch);
}

// The item is granted when the video's reward arrives, even if the shop closed meanwhile.
void ShopUIController::ShowAdItem(Enums::ItemType type)
{
    engine::Log::Info(std::string("ShowAdItem : ") + ItemName(type));
    AdmobManager::GetSharedInstance()->ShowVideoAds(
        [type] {
            LoadingUIController::Close();
            if (ShopUIController* shop = Instance) {
                shop->ClosedAdShow(type);
                shop->CloseUI();
            } else {
                GrantFreeItem(type);
            }
            engine::Analytics::LogEvent("ad_show", {{"ad_location", "free_ad_item"}});
        },
        &LoadingUIController::Close, &PopupUIController::ShowVideoFailed);
}

// The item is granted and the next wait, stored with it, starts showing at once.
void ShopUIController::ClosedAdShow(Enums::ItemType type)
{
    GrantFreeItem(type);
    _adReadyTime = GameData::GetItemAdTime();
    ShowWaiting(true);
}
