#pragma once
// The pop-up that shows what the player has just received: one item object per item type in a centred row.
// Every reward path opens it; closing it refreshes the HUD's item counts in the play scene.
#include <array>
#include <vector>

#include "ads/reward_item.h"
#include "ui/panel_controller.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ItemCountUIController : public PanelController {
public:
    static constexpr float ITEM_GAP = 160.0f;  // between the centres of two shown items
    static constexpr const char* COUNT_LABEL = "CountBgImage/Text";
    static constexpr const char* GET_EFFECT = "ItemGetEffect";

    static ItemCountUIController* Instance;

    // --- set in the scene
    engine::Button* _closeButton = nullptr;
    std::array<engine::GameObject*, 4> _itemObj{};  // by Enums::ItemType

    void Awake() override;
    void Start() override;  // binds the close button and starts hidden
    void OnDestroy() override;

    void SetOnUI(const std::vector<RewardItem>& rewards);
    void CloseUI();
    void BackButtonEvent();

    void OnClickCloseButton();
};
