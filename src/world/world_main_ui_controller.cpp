#include "world/world_main_ui_controller.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "data/game_data.h"
#include "engine/core/animation_player.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "locale/text_localization_controller.h"
#include "play_ui/anchored_move.h"
#include "world/difficulty_select_ui_controller.h"

WorldMainUIController* WorldMainUIController::_instance = nullptr;

namespace {
constexpr float BAR_SLIDE_DURATION = 0.5f;
constexpr float NAME_FADE_DURATION = 0.5f;
constexpr int32_t LAST_COUNTRY = WorldManager::COUNTRY_COUNT - 1;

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

void WorldMainUIController::Start()
{
    if (_countryUnlockButton) _countryUnlockButton->onClickAction = [this] { CountryUnlock(); };
    if (_countryPlayButton) _countryPlayButton->onClickAction = [this] { OnClickPlayButton(); };
    SetShown(_swipeImage, false);
}

void WorldMainUIController::OnClickPlayButton()
{
    AudioManager::PlayEffect("Sounds/SFX/UI_button");
    SetOnOffUI(false);
    if (DifficultySelectUIController* difficulty = DifficultySelectUIController::Instance) {
        difficulty->SetOnUI(static_cast<WorldManager::Country>(_selectedCountryIndex));
    }
}

void WorldMainUIController::Update()
{
    // The arrow keys move the focus only while the bar is up and nothing covers it.
    if (!_swipeImage || !_swipeImage->activeSelf()) return;
    if (engine::Input::GetKeyDown(engine::Key::Right)) {
        MoveRightCountry();
    } else if (engine::Input::GetKeyDown(engine::Key::Left)) {
        MoveLeftCountry();
    }
}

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
    if (WorldManager* world = WorldManager::_instance) world->SetFocusingCountry(static_cast<WorldManager::Country>(index));
}

void WorldMainUIController::MoveRightCountry() { Focus(std::min(_selectedCountryIndex + 1, LAST_COUNTRY)); }

void WorldMainUIController::MoveLeftCountry() { Focus(std::max(_selectedCountryIndex - 1, 0)); }

void WorldMainUIController::MoveCountry(WorldManager::Country country)
{
    if (WorldManager* world = WorldManager::_instance) world->SetFocusingCountry(country);
}

float WorldMainUIController::PointerX() const { return engine::Input::mousePosition().x * _screenWidthRatio; }

void WorldMainUIController::OnBeginDrag() { _oldPosX = PointerX(); }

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

void WorldMainUIController::OnDragEnd()
{
    WorldManager* world = WorldManager::_instance;
    if (_deltaX < -FLICK_DELTA || _deltaX > FLICK_DELTA) {
        Focus(std::clamp(_selectedCountryIndex + (_deltaX < 0.0f ? -1 : 1), 0, LAST_COUNTRY));
        AudioManager::PlayEffect("Sounds/SFX/Bld_move");
    } else if (world) {
        world->SetFocusingCountry(world->GetNearestCountry());
    }
    _deltaX = 0.0f;
}

void WorldMainUIController::CountryUnlock()
{
    // The desktop has no rewarded video: a country unlocks at once.
    UnlockCountry(std::clamp(_selectedCountryIndex, 1, LAST_COUNTRY));
}

void WorldMainUIController::UnlockCountry(int32_t country)
{
    PlayerStatistics* stat = GameData::_playerStat.get();
    if (!stat || country >= stat->_countryDifficulty.Count()) return;
    if (stat->_countryDifficulty[country] == Enums::DifficultyState::None) {
        stat->_countryDifficulty.Set(country, Enums::DifficultyState::Normal);
    }
    GameData::SaveData(true);
    PlayCountrySelectButtonUnlockAction();
}

void WorldMainUIController::SetOnOffCountryName(bool isOn) { StartRoutine(CountryNameUIAction(isOn)); }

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

engine::Routine WorldMainUIController::CountrySelectButtonUnlockAction()
{
    SetShown(_swipeImage, false);
    SetShown(_countryUnlockObject, false);
    SetShown(_countryPlayObject, true);
    if (_countryPlayButton) _countryPlayButton->interactable = false;
    co_await engine::WaitSeconds{0.5f};
    if (_buttonUnlockAni) {
        _buttonUnlockAni->SetEnabled(true);
        _buttonUnlockAni->Play(UNLOCK_CLIP);
    }
    co_await engine::WaitSeconds{2.0f};
    if (_unlockParticle) _unlockParticle->Play();
    AudioManager::PlayEffect("Sounds/SFX/UI_unlockcountry");
    if (_countryPlayButton) _countryPlayButton->interactable = true;
    SetShown(_swipeImage, true);
    _unlockActionRoutine = 0;
}
