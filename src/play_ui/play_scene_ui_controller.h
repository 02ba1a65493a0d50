#pragma once
// The heads-up display of the play scene: the four item buttons with their counts, the shop, settings, mission,
// share and number-display buttons, and the building info area with the best building found in this country
// next to the next one to find. While the hammer or the magic stick waits for a target block the HUD slides
// away and a hint bar with a cancel button takes its place. It is also the scene's root back-button handler:
// the back key with nothing else open opens the pause menu.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "data/enums.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "play_ui/block_view_controller.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine
class BlockController;
class SpriteChangeController;
class TextLocalizationController;

class PlaySceneUIController : public engine::Behaviour {
public:
    static constexpr float SLIDE_DURATION = 0.5f;  // the HUD groups slide off and on with the camera's moves
    static inline const glm::vec2 TOP_OUT{0.0f, 500.0f};
    static inline const glm::vec2 CENTER_OUT{0.0f, 800.0f};
    static inline const glm::vec2 BOTTOM_OUT{0.0f, -500.0f};
    static inline const glm::vec2 SKILL_INFO_HIDDEN{0.0f, 6000.0f};
    static constexpr float AD_REWARD_CHECK_INTERVAL = 1.0f;  // seconds between checks of the free item

    static PlaySceneUIController* _instance;

    // --- set in the scene
    engine::RectTransform* _topUIAnchor = nullptr;
    engine::RectTransform* _centerUIAnchor = nullptr;
    engine::RectTransform* _bottomUIAnchor = nullptr;
    engine::Button* _shopButton = nullptr;
    engine::Button* _shopButton2 = nullptr;         // shown while the free item can be taken
    std::array<engine::Button*, 4> _itemButtons{};  // by Enums::ItemType
    std::array<engine::Label*, 4> _itemCountText{};
    engine::Button* _settingButton = nullptr;
    std::array<engine::Prefab, 8> _blockPrefabs;  // by WorldManager::Country
    engine::Button* _newBuildingInfoButton = nullptr;
    engine::Button* _clearBuildingInfoButton = nullptr;  // replaces the other once the landmark is found
    engine::RectTransform* _currentBlockAnchor = nullptr;
    engine::RectTransform* _nextBlockAnchor = nullptr;
    engine::GameObject* _newBuildingRewardObject = nullptr;
    engine::GameObject* _clearBuildingRewardObject = nullptr;
    engine::Button* _missionButton = nullptr;  // with the badge child "Notice"
    SpriteChangeController* _notiImage = nullptr;
    engine::Label* _notiCountText = nullptr;
    engine::GameObject* _skillInfoUIAnchor = nullptr;
    TextLocalizationController* _skillInfoText = nullptr;
    engine::Button* _skillCancelButton = nullptr;
    engine::Button* _shareButton = nullptr;
    engine::Button* _toggleNumixButton = nullptr;
    engine::GameObject* _toggleOn = nullptr;
    engine::GameObject* _toggleOff = nullptr;
    // The look of an item that has run out: its button still opens the shop, so it stays pressable, but its
    // picture fades and a "+" takes the place of the count.
    std::array<engine::Image*, 4> _itemIcons{};
    std::array<engine::GameObject*, 4> _itemCountBadges{};  // holds the count label
    std::array<engine::GameObject*, 4> _itemEmptyBadges{};  // the "+"

    // --- built at creation
    BlockController* _currentBuildingInfoBlock = nullptr;  // the highest tier found
    BlockController* _nextBuildingInfoBlock = nullptr;     // the next tier, as a dark silhouette

    // --- state
    float _adRewardTimer = 0.0f;

    static constexpr float EMPTY_ICON_ALPHA = 0.4f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- item counts and buttons
    void RefreshItemCount();
    void SetItemCount(Enums::ItemType itemType, int32_t count);
    void SetItemButtonInteractable(Enums::ItemType itemType, bool interactable);

    // --- building info and badges
    void SetBuildingInfoButtonState(int32_t tier);
    void CheckFoundTierReward(int32_t maxFoundTier);
    void SetMissionNotiUIState();
    // The building info button's centre in canvas units from the canvas centre: where reward sparks fly to.
    glm::vec2 GetBuildingInfoButtonPosition() const;

    // --- item modes and slides
    // byKeys: the item was armed by a key or a pad button, so the hint says how to pick its block without a tap.
    void SetOnSkillInfoUI(Enums::ItemType itemType, bool byKeys = false);
    void SetOffSkillInfoUI();
    void SetOnOffMainUI(bool isOn);

    // --- back key
    void BackButtonEvent();                    // the scene's root handler: the pause menu
    void SkillButtonAndroidBackButtonEvent();  // while an item waits for its target: disarms it

    // --- button handlers
    void OnClickItemButton(Enums::ItemType itemType, bool byKeys = false);
    void OnClickShopButton();
    void OnClickSettingButton();
    void OnClickBuildingInfoButton();
    void OnClickMissionButton();
    void OnClickSkillCancelButton();
    void OnClickShareButton();
    void OnClickToggleNumixButton();

private:
    BlockController* BuildBlockView(engine::RectTransform* anchor, BlockViewController::Lighting lighting);
    void UseUndo();
    void ArmHammer(bool byKeys);
    void UseBroom();
    void ArmMagicStick(bool byKeys);
    void DisarmItem();
    void PushSkillBackButtonEvent();
    void RemoveSkillBackButtonEvent();
    void ShowToggle(bool isOn);
    bool IsItemOfferAvailable() const;

    bool _isMainUIOn = true;  // the three groups are in (or sliding in)
};
