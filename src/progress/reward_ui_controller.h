#pragma once
// The found-tier reward, opened from the building collection: one item for free (then an interstitial), or
// two for a rewarded video. Even tiers give a Broom (ClearLowTier), odd tiers a Magic Wand (TierUp).
#include <array>
#include <cstdint>

#include "data/enums.h"
#include "ui/panel_controller.h"
#include "world/world_manager.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class RewardUIController : public PanelController {
public:
    static constexpr const char* GET_EFFECT = "ItemGetEffect";

    static RewardUIController* Instance;

    // --- set in the scene
    engine::Button* _rewardButton = nullptr;        // one item
    engine::Button* _rewardVideoButton = nullptr;   // two items after a video
    std::array<engine::GameObject*, 2> _itemObj{};  // 0: ClearLowTier, 1: TierUp

    // --- state
    int32_t _tier = 0;
    WorldManager::Country _selectedCountry = WorldManager::Country::Egypt;
    int32_t _selectedCountryIndex = 0;

    void Awake() override;
    void Start() override;  // binds the buttons, takes the selected country and starts hidden
    void OnDestroy() override;

    void SetOnUI(int32_t tier);
    void AdFinishCallback(int32_t count);
    void CloseUI();
    void BackButtonEvent();

    // --- button handlers
    void OnClickRewardButton();
    void OnClickRewardVideoButton();

    static Enums::ItemType ItemTypeOfTier(int32_t tier);
};
