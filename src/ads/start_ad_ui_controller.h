#pragma once
// The start-building offer: when a new game starts in a country where the player has built beyond tier 5,
// the board may start with a building of the best tier found (below the landmark) for a rewarded video.
// On the desktop the building comes at once, without a video.
#include <array>
#include <cstdint>

#include "engine/core/game_object.h"
#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine
class BlockController;

class StartAdUIController : public PanelPanelController {
public:
    static constexpr int32_t MIN_OFFER_TIER = 6;  // the best tier found must be above 5
    static StartAdUIController* Instance;

    // --- set in the scene
    engine::Label* _contentsText = nullptr;
    engine::Button* _yesButton = nullptr;
    engine::Button* _noButton = nullptr;
    std::array<engine::Prefab, 8> _blockPrefabs;  // by WorldManager::Country
    engine::RectTransform* _blockAnchor = nullptr;

    // --- built at creation
    BlockController* _buildingInfoBlock = nullptr;  // the preview

    // --- state
    int32_t _selectedTier = 0;

    void Awake() override;
    void Start() override;  // binds the buttons and starts hidden
    void OnDestroy() override;

    void SetOnUI(int32_t tier);
    void CloseUI();
    void BackButtonEvent();

    // --- button handlers
    void OnClickYesButton();
    void OnClickNoButton();
};
