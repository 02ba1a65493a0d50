#pragma once
// The building collection of the current country: a scrollable tower of rows, one per tier up to the landmark
// of the chosen difficulty, with a gauge up to the highest tier found. The rows are built once per play scene;
// each opening lays them out again and lights the tiers found so far. The buildings are 3D models held over
// their rows in front of the camera; the screen's 3D root holds the backdrop that hides the board behind them.
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "ui/panel_controller.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine
class BuildingItem;

class BlockInfoUIController : public PanelController {
public:
    static constexpr float UI_DEPTH = 600.0f;  // the 3D root's distance along the camera, in its parent's units
    static constexpr float CONTENT_TOP_ROOM = 700.0f;

    static BlockInfoUIController* Instance;

    // --- set in the scene
    engine::Prefab _buildingItemPrefab;  // one row
    engine::GameObject* _uiTransform = nullptr;
    engine::ScrollRect* _scrollView = nullptr;
    engine::RectTransform* _contentRectTransform = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Label* _countryNameText = nullptr;  // with a TextLocalizationController
    engine::RectTransform* _emptyGaugeRectTransform = nullptr;
    engine::RectTransform* _fillGaugeRectTransform = nullptr;
    float _defaultY = 0.0f;
    float _itemGap = 0.0f;
    std::vector<float> EgyptHeight, USAHeight, ChinaHeight, UKHeight, IndiaHeight, JapanHeight, FranceHeight,
        KoreaHeight;

    // --- state
    std::vector<BuildingItem*> _itemList;  // row i holds tier i + 1
    int32_t _maxTier = 0;
    std::vector<std::vector<float>> _heightList;  // by country: the height of each tier's row

    void Awake() override;
    void Start() override;  // builds the tower and starts hidden
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();
    float GetSumHeight(int32_t foundTier) const;

private:
    float RowHeight(int32_t index) const;
};
