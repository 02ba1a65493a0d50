#include "play_ui/new_building_card_ui_controller.h"

#include "board/block_controller.h"
#include "data/game_data.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "play_ui/block_view_controller.h"
#include "ui/ui_theme.h"

NewBuildingCardUIController* NewBuildingCardUIController::Instance = nullptr;

// The building is a live block of the country's template, as the HUD's building views are, kept in its
// daylight colours by night so that it never reads as the silhouette of a building still to find.
void NewBuildingCardUIController::Awake()
{
    Instance = this;
    _country = GameData::_playerStat->_selectedCountry;
    const auto c = static_cast<size_t>(_country);
    if (c < _blockPrefabs.size()) {
        _block = BlockViewController::Build(_blockPrefabs[c], _blockAnchor, BlockViewController::Lighting::Daylight);
    }
}

void NewBuildingCardUIController::Start() { Hide(); }

void NewBuildingCardUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

void NewBuildingCardUIController::OnTierFound(int32_t tier)
{
    if (tier < FIRST_CARD_TIER || !_card) return;
    StopRoutine(_cardRoutine);
    _cardRoutine = StartRoutine(CardCoroutine(tier));
}

bool NewBuildingCardUIController::IsVisible() const { return _card && _card->gameObject()->activeSelf(); }

// Pop in, hold, pop out. Another find restarts it with the newer building.
engine::Routine NewBuildingCardUIController::CardCoroutine(int32_t tier)
{
    co_await engine::WaitSeconds{APPEAR_DELAY};
    Show(tier);
    engine::Tween::Scale(_card->transform(), glm::vec3(1.0f), POP_IN_DURATION, engine::Ease::OutBack);
    co_await engine::WaitSeconds{POP_IN_DURATION + HOLD_DURATION};
    engine::Tween::Scale(_card->transform(), glm::vec3(0.0f), POP_OUT_DURATION, engine::Ease::InBack);
    co_await engine::WaitSeconds{POP_OUT_DURATION};
    _cardRoutine = 0;
    Hide();
}

void NewBuildingCardUIController::Show(int32_t tier)
{
    _tier = tier;
    _shownTiers.push_back(tier);
    if (_block) _block->SetTierImmediate(tier);
    if (_nameText) {
        _nameText->text = LocalizationManager::GetSharedInstance()->GetBuildingName(_country, tier);
        _nameText->font = UiTheme::Font();
    }
    engine::Tween::Kill(_card->gameObject());
    _card->transform()->SetLocalScale(glm::vec3(0.0f));
    _card->gameObject()->SetActive(true);
}

void NewBuildingCardUIController::Hide()
{
    if (!_card) return;
    engine::Tween::Kill(_card->gameObject());
    _card->transform()->SetLocalScale(glm::vec3(0.0f));
    _card->gameObject()->SetActive(false);
}
