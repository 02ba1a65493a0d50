#pragma once
// The mission screen: one row per mission slot, in both scenes.
#include <array>
#include <cstdint>

#include "data/enums.h"
#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class MissionItemUIController;

class MissionUIController : public PanelPanelController {
public:
    static MissionUIController* Instance;

    // --- set in the scene
    engine::Button* _okButton = nullptr;
    std::array<MissionItemUIController*, 3> _missionItem{};  // entry i shows slot i
    engine::Button* _infoButton = nullptr;                   // both toggle the explanation
    engine::Button* _missionInfoButton = nullptr;
    engine::GameObject* _missionInfoObj = nullptr;

    void Awake() override;
    void Start() override;  // binds the buttons and starts hidden
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();
    void SetMissionInfo(int32_t missionIndex);  // redraws one row from the stored slot

    // --- button handlers
    void OnClickOkButton();
    void OnClickInfoButton();

    // The reward item as stored, not held to the four items as GameData reads it: a value that is no item
    // grants nothing.
    static Enums::ItemType GetStoredRewardItemType(int32_t missionIndex);
};
