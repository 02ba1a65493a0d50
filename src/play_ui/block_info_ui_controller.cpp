#include "play_ui/block_info_ui_controller.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "board/block_multiple_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "locale/text_localization_controller.h"
#include "play_ui/building_item.h"
#include "play_ui/play_scene_ui_controller.h"
#include "ui/screen_protocol.h"

BlockInfoUIController* BlockInfoUIController::Instance = nullptr;

namespace {
constexpr float FALLBACK_ROW_HEIGHT = 200.0f;
constexpr int32_t EXTRA_OFFSET_ABOVE_TIER = 9;  // from found tier 10 the tower scrolls a little further

engine::RectTransform* RectOf(const engine::Component* component)
{
    return component ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

float ViewportHeight(const engine::ScrollRect* scrollView)
{
    const engine::RectTransform* viewport = RectOf(scrollView);
    return viewport ? viewport->rect().height : 0.0f;
}
}  // namespace

void BlockInfoUIController::Awake() { Instance = this; }

void BlockInfoUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelController::OnDestroy();
}

// The rows are made once per scene for the country being played; opening the screen only refreshes them.
void BlockInfoUIController::Start()
{
    ScreenProtocol::BindClose(_closeButton, this);
    const PlayerStatistics& stat = *GameData::_playerStat;
    const auto country = static_cast<int32_t>(stat._selectedCountry);
    if (_countryNameText) {
        if (auto* localized = _countryNameText->gameObject()->GetComponent<TextLocalizationController>()) {
            localized->SetLocalizationString("Country_" + std::to_string(country));
        }
    }
    _maxTier = World_Constans::GetCountryLandmarkTier(stat._selectedCountry, stat._selectedDifficulty);
    for (int32_t tier = 1; tier <= _maxTier && _buildingItemPrefab && _contentRectTransform; ++tier) {
        engine::GameObject* row = engine::Instantiate(_buildingItemPrefab, _contentRectTransform->transform());
        auto* item = row ? row->GetComponent<BuildingItem>() : nullptr;
        if (!item) {
            engine::Log::Error("BlockInfoUIController: the row template has no BuildingItem");
            break;
        }
        item->SetBuildingItem(tier);
        _itemList.push_back(item);
    }
    _heightList = {EgyptHeight, USAHeight, ChinaHeight, UKHeight, IndiaHeight, JapanHeight, FranceHeight, KoreaHeight};
    // Hidden at once: a delayed close would show the tower over the board for the first quarter second.
    CloseImmediate();
    if (_uiTransform) _uiTransform->SetActive(false);
}

// Buildings differ in height per country; a missing entry is logged and gets a row that still fits.
float BlockInfoUIController::RowHeight(int32_t index) const
{
    const auto country = static_cast<size_t>(GameData::_playerStat->_selectedCountry);
    if (country < _heightList.size() && index >= 0 && static_cast<size_t>(index) < _heightList[country].size()) {
        return _heightList[country][static_cast<size_t>(index)];
    }
    engine::Log::Error("BlockInfoUIController: no row height for country " + std::to_string(country) + " row " +
                       std::to_string(index));
    return FALLBACK_ROW_HEIGHT;
}

// The height of the tower up to the given tier, the scroll offset's measure.
float BlockInfoUIController::GetSumHeight(int32_t foundTier) const
{
    float sum = 0.0f;
    for (int32_t i = 0; i < foundTier; ++i) sum += RowHeight(i);
    return sum;
}

// The collection as a tower: rows stacked from the bottom, found tiers lit, and the view scrolled to the newest find.
void BlockInfoUIController::SetOnUI()
{
    SetOnPanel(true);
    AudioManager::PlayEffect("Sounds/SFX/UI_popup");
    if (_uiTransform) {
        _uiTransform->SetActive(true);
        _uiTransform->transform().SetLocalPosition({0.0f, 0.0f, UI_DEPTH});
    }

    const int32_t found = GameData::_playerStat->SelectedFoundTier();
    const int32_t rows = static_cast<int32_t>(_itemList.size());
    const int32_t a = std::clamp(found, 0, rows);

    // Rows from the bottom up, each as tall as its tier's building needs; a row hangs from its line.
    std::vector<float> rowY;
    float y = _defaultY;
    for (int32_t i = 0; i < rows; ++i) {
        const float height = RowHeight(i);
        y += _itemGap + height;
        rowY.push_back(y);
        if (engine::RectTransform* rect = RectOf(_itemList[static_cast<size_t>(i)])) {
            rect->anchoredPosition = {0.0f, y};
            rect->sizeDelta.y = height;
        }
        if (i < a) {
            _itemList[static_cast<size_t>(i)]->NewOpen();
        } else {
            _itemList[static_cast<size_t>(i)]->NotOpen();
        }
    }
    y += CONTENT_TOP_ROOM;

    if (_contentRectTransform) {
        _contentRectTransform->sizeDelta = {0.0f, y};
        float offset = 0.0f;
        if (a < 3) {
            offset = y;
        } else if (a == rows) {
            offset = 0.0f;
        } else {
            // The window's top edge at the top of the highest found row. Counted up to the row below it, as
            // the tower was first laid out, the newest building stood just above the window, out of view.
            offset = y - _itemGap * static_cast<float>(a - 1) - GetSumHeight(a);
            if (a > EXTRA_OFFSET_ABOVE_TIER) offset += _defaultY;
        }
        // As a scroll area does: never past either end of its content.
        const float range = std::max(0.0f, y - ViewportHeight(_scrollView));
        _contentRectTransform->anchoredPosition = {0.0f, std::clamp(offset, 0.0f, range)};
    }

    if (_emptyGaugeRectTransform) _emptyGaugeRectTransform->sizeDelta.y = rowY.empty() ? 0.0f : rowY.back();
    if (_fillGaugeRectTransform) _fillGaugeRectTransform->sizeDelta.y = a > 0 ? rowY[static_cast<size_t>(a - 1)] : 0.0f;

    ScreenProtocol::PushBackKey(this);
}

// The HUD and the block numbers were hidden behind the collection's 3D view; they come back with the board.
void BlockInfoUIController::CloseUI()
{
    CloseImmediate();
    if (_uiTransform) _uiTransform->SetActive(false);
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) {
        hud->RefreshItemCount();  // a collected reward may have added items
        hud->gameObject()->SetActive(true);
    }
    if (BlockMultipleController* numbers = BlockMultipleController::Instance) numbers->gameObject()->SetActive(true);
    ScreenProtocol::RemoveBackKey(this);
}

void BlockInfoUIController::BackButtonEvent() { CloseUI(); }
