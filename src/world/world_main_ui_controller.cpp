#include "world/world_main_ui_controller.h"

#include <algorithm>
#include <string>

#include "ads/admob_manager.h"
#include "ads/shop_ui_controller.h"
#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "engine/core/animation_player.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "locale/text_localization_controller.h"
#include "play_ui/anchored_move.h"
#include "progress/game_manager.h"
#include "progress/gift_ui_controller.h"
#include "progress/mission_ui_controller.h"
#include "settings/setting_ui_controller.h"
#include "ui/flick.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"
#include "ui/sprite_change_controller.h"
#include "world/difficulty_select_ui_controller.h"

WorldMainUIController* WorldMainUIController::_instance = nullptr;

namespace {
constexpr float BAR_SLIDE_DURATION = 0.5f;
constexpr float NAME_FADE_DURATION = 0.5f;
constexpr int32_t LAST_COUNTRY = WorldManager::COUNTRY_COUNT - 1;
constexpr float AD_REWARD_CHECK_INTERVAL = 1.0f;
constexpr float UNLOCK_PAUSE = 0.5f;      // the play button shows, still, before the lock breaks open
constexpr float UNLOCK_ANIMATION = 2.0f;  // the lock's clip; the sparks and the sound come as it ends

// A label with a localizer keeps following the language; one without gets the text once.
void SetLocalized(engine::Label* label, const std::string& id)
{
    if (!label) return;
    if (auto* localized = label->gameObject()->GetComponent<TextLocalizationController>()) {
        localized->SetLocalizationString(id);
    } else {
        label->text = LocalizationManager::GetSharedInstance()->GetLocalizedString(id);
    }
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}
}  // namespace

// The bars' scene positions are where they rest while hidden; shown, they slide to the origin.
void WorldMainUIController::Awake()
{
    _instance = this;
    if (_topUIAnchor) _topUIOriginPos = glm::vec3(_topUIAnchor->anchoredPosition, 0.0f);
    if (_bottomUIAnchor) _bottomUIOriginPos = glm::vec3(_bottomUIAnchor->anchoredPosition, 0.0f);
    if (_countryNameUIGroup) _countryNameUIGroup->alpha = 0.0f;
    const engine::Canvas* canvas = _bottomUIAnchor ? _bottomUIAnchor->canvas() : nullptr;
    if (canvas && canvas->ScaleFactor() > 0.0f) _screenWidthRatio = 1.0f / canvas->ScaleFactor();
}

void WorldMainUIController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

// The screen starts hidden; the camera's opening move shows it.
void WorldMainUIController::Start()
{
    ScreenProtocol::Bind(_countryUnlockButton, this, &WorldMainUIController::CountryUnlock);
    ScreenProtocol::Bind(_countryPlayButton, this, &WorldMainUIController::OnClickPlayButton);
    ScreenProtocol::Bind(_settingButton, this, &WorldMainUIController::OnClickSettingButton);
    ScreenProtocol::Bind(_shopButton, this, &WorldMainUIController::OnClickShopButton);
    ScreenProtocol::Bind(_shopButton2, this, &WorldMainUIController::OnClickShopButton);
    ScreenProtocol::Bind(_missionButton, this, &WorldMainUIController::OnClickMissionButton);
    ScreenProtocol::Bind(_giftButton, this, &WorldMainUIController::OnClickGiftButton);
    SetShown(_swipeImage, false);
    SetShown(_shopButton2 ? _shopButton2->gameObject() : nullptr, CheckAdReward());
    SetMissionNotiUIState();
    if (const GameManager* game = GameManager::_instance; game && game->_isEventAnalyticsReady) {
        engine::Analytics::LogEvent("world_scene");
    }
}

void WorldMainUIController::OnClickPlayButton()
{
    ScreenProtocol::PlayButtonSound();
    SetOnOffUI(false);
    if (DifficultySelectUIController* difficulty = DifficultySelectUIController::Instance) {
        difficulty->SetOnUI(static_cast<WorldManager::Country>(_selectedCountryIndex));
    }
}

// The free-item shortcut appears when the shop's wait is over, checked about once a second rather than every frame.
void WorldMainUIController::Update()
{
    // The free-item shortcut follows the shop's wait, checked about once a second.
    _adRewardTimer += engine::Time::deltaTime();
    if (_adRewardTimer >= AD_REWARD_CHECK_INTERVAL) {
        _adRewardTimer = 0.0f;
        engine::GameObject* shortcut = _shopButton2 ? _shopButton2->gameObject() : nullptr;
        const bool ready = CheckAdReward();
        if (shortcut && shortcut->activeSelf() != ready) shortcut->SetActive(ready);
    }

    // The arrows (or a pad's d-pad and stick) choose the country only while the bar is up and no button has the
    // keyboard's focus: the interface takes them first.
    if (!_swipeImage || !_swipeImage->activeSelf()) return;
    if (engine::Input::GetDirectionDown(engine::Key::Right)) {
        MoveRightCountry();
    } else if (engine::Input::GetDirectionDown(engine::Key::Left)) {
        MoveLeftCountry();
    }
}

// Shows or hides the bars and the country name together, always for the country the player selected last.
void WorldMainUIController::SetOnOffUI(bool isOn)
{
    if (const PlayerStatistics* stat = GameData::_playerStat.get()) {
        _selectedCountryIndex = std::clamp(static_cast<int32_t>(stat->_selectedCountry), 0, LAST_COUNTRY);
    }
    StartRoutine(CountryNameUIAction(isOn));
    SetCountryButtonState(_selectedCountryIndex);
    if (_topUIAnchor) {
        AnchoredMove::To(_topUIAnchor, isOn ? glm::vec2(0.0f) : glm::vec2(_topUIOriginPos), BAR_SLIDE_DURATION,
                         engine::Ease::OutBack);
    }
    if (_bottomUIAnchor) {
        AnchoredMove::To(_bottomUIAnchor, isOn ? glm::vec2(0.0f) : glm::vec2(_bottomUIOriginPos), BAR_SLIDE_DURATION,
                         engine::Ease::OutBack);
    }
    SetShown(_swipeImage, isOn);
}

// The bottom bar offers play for an open country and unlock for the next locked one.
void WorldMainUIController::SetCountryButtonState(int32_t index)
{
    const std::string countryId = "Country_" + std::to_string(index);
    SetLocalized(_countryNameText, countryId);
    if (_countryUnlockText) {
        SetLocalized(_countryUnlockText, "Button_Unlock");
        _countryUnlockText->text += " : ";
    }
    SetLocalized(_countryUnlockNameText, countryId);
    for (int32_t i = 0; i < WorldManager::COUNTRY_COUNT; ++i) {
        engine::Image* dot = _countryIndexDotImage[static_cast<size_t>(i)];
        if (dot) dot->color = i == index ? _dotEnabledColor : _dotDisabledColor;
    }
    const bool locked = WorldManager::GetCountryProgress(index) == Enums::DifficultyState::None;
    SetShown(_countryUnlockObject, locked);
    SetShown(_countryPlayObject, !locked);
}

void WorldMainUIController::Focus(int32_t index)
{
    _selectedCountryIndex = index;
    SetCountryButtonState(index);
    if (WorldManager* world = WorldManager::_instance)
        world->SetFocusingCountry(static_cast<WorldManager::Country>(index));
}

void WorldMainUIController::MoveRightCountry() { Focus(std::min(_selectedCountryIndex + 1, LAST_COUNTRY)); }

void WorldMainUIController::MoveLeftCountry() { Focus(std::max(_selectedCountryIndex - 1, 0)); }

void WorldMainUIController::MoveCountry(WorldManager::Country country)
{
    if (WorldManager* world = WorldManager::_instance) world->SetFocusingCountry(country);
}

float WorldMainUIController::PointerX() const { return engine::Input::mousePosition().x * _screenWidthRatio; }

void WorldMainUIController::OnBeginDrag() { _oldPosX = PointerX(); }

// Dragging turns the globe; the nearest country becomes the selection as it passes.
void WorldMainUIController::OnDrag()
{
    const float x = PointerX();
    _deltaX = _oldPosX - x;
    WorldManager* world = WorldManager::_instance;
    if (!world) return;
    world->AddTargetPosX(_deltaX * DRAG_TO_WORLD);
    _oldPosX = x;
    _selectedCountryIndex = static_cast<int32_t>(world->GetNearestCountry());
    SetCountryButtonState(_selectedCountryIndex);
}

// A flick steps one country; a slow drag settles on the nearest.
void WorldMainUIController::OnDragEnd()
{
    WorldManager* world = WorldManager::_instance;
    if (const int32_t step = Flick::Direction(_deltaX); step != 0) {
        Focus(std::clamp(_selectedCountryIndex + step, 0, LAST_COUNTRY));
        AudioManager::PlayEffect("Sounds/SFX/Bld_move");
    } else if (world) {
        world->SetFocusingCountry(world->GetNearestCountry());
    }
    _deltaX = 0.0f;
}

// Phones unlock a country with a rewarded video; desktop unlocks at once.
void WorldMainUIController::CountryUnlock()
{
    const int32_t country = std::clamp(_selectedCountryIndex, 1, LAST_COUNTRY);
    if (!engine::Application::IsMobilePlatform()) {
        UnlockCountry(country);  // only the phones ask for a video
        return;
    }
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    // The country is the one focused when the button was pressed; the answers may come after this screen is gone.
    AdmobManager::GetSharedInstance()->ShowVideoAds(
        [country] {
            LoadingUIController::Close();
            AudioManager* audio = AudioManager::GetSharedInstance();
            audio->SetBgmVolume(1.0f);
            if (!audio->IsSfxMute()) audio->SetSfxVolume(1.0f);
            UnlockCountry(country);
            engine::Analytics::LogEvent("ad_show", {{"ad_type", "unlock_country"}});
        },
        &LoadingUIController::Close, &PopupUIController::ShowVideoFailed);
}

// Static so the video's answer can still unlock after the screen is gone; saved with the cloud backup.
void WorldMainUIController::UnlockCountry(int32_t country)
{
    PlayerStatistics* stat = GameData::_playerStat.get();
    if (!stat || country >= stat->_countryDifficulty.Count()) return;
    if (stat->_countryDifficulty[country] == Enums::DifficultyState::None) {
        stat->_countryDifficulty.Set(country, Enums::DifficultyState::Normal);
    }
    GameData::SaveData(true);
    if (WorldMainUIController* main = _instance) main->PlayCountrySelectButtonUnlockAction();
}

// --- the top bar

bool WorldMainUIController::CheckAdReward() const { return engine::Clock::Now() >= GameData::GetItemAdTime(); }

// The badge counts running missions, or marks that a reward is ready.
void WorldMainUIController::SetMissionNotiUIState()
{
    int32_t active = 0;
    bool rewardReady = false;
    for (int32_t slot = 0; slot < GameManager::MISSION_SLOT_COUNT; ++slot) {
        if (GameData::GetMissionType(slot) == Enums::MissionType::None) continue;
        ++active;
        rewardReady = rewardReady || GameData::GetMissionProgress(slot) >= GameData::GetMaxMissionProgress(slot);
    }
    engine::GameObject* notice = _missionButton ? _missionButton->gameObject()->FindChild("Notice") : nullptr;
    SetShown(notice, active > 0);
    if (active == 0) return;
    if (_notiImage) _notiImage->SetSprite(rewardReady ? 1 : 0, true);
    if (_notiCountText) _notiCountText->text = rewardReady ? std::string() : std::to_string(active);
}

void WorldMainUIController::OnClickSettingButton()
{
    if (SettingUIController* settings = SettingUIController::Instance) {
        settings->SetOnUI();
    } else {
        engine::Log::Warning("SettingUIController is not in this scene");
    }
}

void WorldMainUIController::OnClickShopButton()
{
    if (ShopUIController* shop = ShopUIController::Instance) shop->SetOnUI();
}

void WorldMainUIController::OnClickMissionButton()
{
    if (MissionUIController* missions = MissionUIController::Instance) {
        missions->SetOnUI();
    } else {
        engine::Log::Warning("MissionUIController is not in this scene");
    }
}

void WorldMainUIController::OnClickGiftButton()
{
    if (GiftUIController* gift = GiftUIController::_instance) {
        gift->SetOnUI();
    } else {
        engine::Log::Warning("GiftUIController is not in this scene");
    }
}

void WorldMainUIController::SetOnOffCountryName(bool isOn) { StartRoutine(CountryNameUIAction(isOn)); }

// The name fades at twice the frame time per second, so it is fully in or out within the bars' slide.
engine::Routine WorldMainUIController::CountryNameUIAction(bool isOn)
{
    float t = 0.0f;
    while (t < NAME_FADE_DURATION) {
        if (_countryNameUIGroup) _countryNameUIGroup->alpha = isOn ? 2.0f * t : 1.0f - 2.0f * t;
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (_countryNameUIGroup) _countryNameUIGroup->alpha = isOn ? 1.0f : 0.0f;
}

void WorldMainUIController::PlayCountrySelectButtonUnlockAction()
{
    StopRoutine(_unlockActionRoutine);
    _unlockActionRoutine = StartRoutine(CountrySelectButtonUnlockAction());
}

// The play button is shown but held until the unlock animation has run, so the first tap is not lost in it.
engine::Routine WorldMainUIController::CountrySelectButtonUnlockAction()
{
    SetShown(_swipeImage, false);
    SetShown(_countryUnlockObject, false);
    SetShown(_countryPlayObject, true);
    if (_countryPlayButton) _countryPlayButton->interactable = false;
    co_await engine::WaitSeconds{UNLOCK_PAUSE};
    if (_buttonUnlockAni) {
        _buttonUnlockAni->SetEnabled(true);
        _buttonUnlockAni->Play(UNLOCK_CLIP);
    }
    co_await engine::WaitSeconds{UNLOCK_ANIMATION};
    if (_unlockParticle) _unlockParticle->Play();
    AudioManager::PlayEffect("Sounds/SFX/UI_unlockcountry");
    if (_countryPlayButton) _countryPlayButton->interactable = true;
    SetShown(_swipeImage, true);
    _unlockActionRoutine = 0;
}
