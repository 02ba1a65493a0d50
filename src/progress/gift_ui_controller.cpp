#include "progress/gift_ui_controller.h"

#include "ads/admob_manager.h"
#include "ads/reward_item.h"
#include "data/game_data.h"
#include "data/utility.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"
#include "play_ui/play_scene_ui_controller.h"
#include "progress/item_count_ui_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"
#include "world/world_main_ui_controller.h"

GiftUIController* GiftUIController::_instance = nullptr;

namespace {
constexpr int32_t ITEM_TYPE_COUNT = 4;

std::string Text(const char* id) { return LocalizationManager::GetSharedInstance()->GetLocalizedString(id); }

bool IsMobile()
{
    const auto platform = engine::Application::platform();
    return platform == engine::Application::RuntimePlatform::Android ||
           platform == engine::Application::RuntimePlatform::IPhonePlayer;
}
}  // namespace

void GiftUIController::Awake() { _instance = this; }

void GiftUIController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
    PanelController::OnDestroy();
}

void GiftUIController::Start()
{
    for (engine::Button* button : _giftButton) {
        if (button) button->onClickAction = [this] { OnClickGiftButton(); };
    }
    if (_closeButton) _closeButton->onClickAction = [this] { OnClickCloseButton(); };
    CloseImmediate();
}

void GiftUIController::Update()
{
    _refreshTime -= engine::Time::deltaTime();
    if (_refreshTime >= 0.0f) return;
    _refreshTime = REFRESH_INTERVAL;
    RefreshGiftState();
}

// The buttons wait with the countdown; once the refresh time has passed the invitation takes its place.
void GiftUIController::RefreshGiftState()
{
    const engine::DateTime now = engine::Clock::Now();
    int64_t left = GameData::GetAdGiftRefreshTime().SecondsSince(now);
    if (left > GIFT_WAIT_SECONDS) {
        // The clock was set back after a gift: the wait never grows beyond one full wait from now.
        engine::Log::Warning("GiftUIController: AdGiftRefreshTime is beyond one wait from now; waiting from now");
        GameData::SetAdGiftRefreshTime(now.AddSeconds(GIFT_WAIT_SECONDS));
        left = GIFT_WAIT_SECONDS;
    }
    const bool ready = left <= 0;
    for (engine::Button* button : _giftButton) {
        if (button) button->interactable = ready;
    }
    if (_remainTimeObj) _remainTimeObj->SetActive(!ready);
    if (_giftStateText) _giftStateText->SetActive(ready);
    if (!ready) {
        SetRemainTimeUI(static_cast<int32_t>(left / 3600), static_cast<int32_t>(left / 60 % 60),
                        static_cast<int32_t>(left % 60));
    }
}

void GiftUIController::SetOnUI()
{
    SetOnPanel(true);
    _refreshTime = REFRESH_INTERVAL;
    RefreshGiftState();
    ScreenProtocol::PushBackKey(this);
}

void GiftUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void GiftUIController::BackButtonEvent() { CloseUI(); }

void GiftUIController::SetRemainTimeUI(int32_t hour, int32_t minute, int32_t second)
{
    if (!_remainTime) return;
    _remainTime->text = Utility::GetLeadingZerosNumber(hour) + ":" + Utility::GetLeadingZerosNumber(minute) + ":" +
                        Utility::GetLeadingZerosNumber(second);
}

void GiftUIController::OnClickGiftButton()
{
    ScreenProtocol::PlayButtonSound();
    PopupUIController* popup = PopupUIController::Instance;
    if (!popup) return;
    popup->SetOnPopupUI(Text("Gift_Title"), Text("Pop_Gift_Gift01"), Text("Button_Yes"), Text("Button_No"),
                        [this] { StartRoutine(ShowGiftVideoAfterPopup()); }, nullptr);
}

void GiftUIController::OnClickCloseButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}

// The question pop-up closes after its Yes has run: the error pop-up of a missing video must come after that.
engine::Routine GiftUIController::ShowGiftVideoAfterPopup()
{
    co_await engine::NextFrame{};
    ShowGiftVideo();
}

void GiftUIController::ShowGiftVideo()
{
    if (!IsMobile()) {
        AdFinishCallback();
        return;
    }
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    AdmobManager::GetSharedInstance()->ShowVideoAds(
        [] {
            LoadingUIController::Close();
            if (GiftUIController* gift = _instance) gift->AdFinishCallback();
        },
        &LoadingUIController::Close,
        &PopupUIController::ShowVideoFailed);
}

void GiftUIController::AdFinishCallback()
{
    const auto t = static_cast<Enums::ItemType>(engine::Random::Range(0, ITEM_TYPE_COUNT));
    GameData::AddItem(t, 1);
    if (ItemCountUIController* counts = ItemCountUIController::Instance) counts->SetOnUI({RewardItem{t, 1}});
    GameData::SetAdGiftRefreshTime(engine::Clock::Now().AddSeconds(GIFT_WAIT_SECONDS));
    GameData::SaveData(false);
    engine::Analytics::LogEvent("ad_gift", {{"show_place", WorldMainUIController::_instance ? "world" : "ingame"}});
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->RefreshItemCount();
    RefreshGiftState();
}
