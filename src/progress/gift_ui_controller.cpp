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
std::string Text(const char* id) { return LocalizationManager::GetSharedInstance()->GetLocalizedString(id); }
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
        ScreenProtocol::Bind(button, this, &GiftUIController::OnClickGiftButton);
    }
    ScreenProtocol::Bind(_closeButton, this, &GiftUIController::OnClickCloseButton);
    CloseImmediate();
}

// The countdown is redrawn a few times a second rather than every frame.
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

// Opens with the state already drawn, so the first frame shows no stale countdown.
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

// Hours, minutes and seconds, two digits each.
void GiftUIController::SetRemainTimeUI(int32_t hour, int32_t minute, int32_t second)
{
    if (!_remainTime) return;
    _remainTime->text = Utility::GetLeadingZerosNumber(hour) + ":" + Utility::GetLeadingZerosNumber(minute) + ":" +
                        Utility::GetLeadingZerosNumber(second);
}

// A gift is asked for first: yes plays the video, no closes the question.
void GiftUIController::OnClickGiftButton()
{
    ScreenProtocol::PlayButtonSound();
    PopupUIController* popup = PopupUIController::Instance;
    if (!popup) return;
    popup->SetOnPopupUI(
        Text("Gift_Title"), Text("Pop_Gift_Gift01"), Text("Button_Yes"), Text("Button_No"),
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

// Desktop has no rewarded video of its own here: the gift is granted straight away.
void GiftUIController::ShowGiftVideo()
{
    if (!engine::Application::IsMobilePlatform()) {
        AdFinishCallback();
        return;
    }
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    AdmobManager::GetSharedInstance()->ShowVideoAds(
        [] {
            LoadingUIController::Close();
            if (GiftUIController* gift = _instance) gift->AdFinishCallback();
        },
        &LoadingUIController::Close, &PopupUIController::ShowVideoFailed);
}

// The gift is one random item, saved at once, and the next gift waits its hours from now.
void GiftUIController::AdFinishCallback()
{
    const auto t = static_cast<Enums::ItemType>(engine::Random::Range(0, Enums::ITEM_TYPE_COUNT));
    GameData::AddItem(t, 1);
    if (ItemCountUIController* counts = ItemCountUIController::Instance) counts->SetOnUI({RewardItem{t, 1}});
    GameData::SetAdGiftRefreshTime(engine::Clock::Now().AddSeconds(GIFT_WAIT_SECONDS));
    GameData::SaveData(false);
    engine::Analytics::LogEvent("ad_gift", {{"show_place", WorldMainUIController::_instance ? "world" : "ingame"}});
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->RefreshItemCount();
    RefreshGiftState();
}
