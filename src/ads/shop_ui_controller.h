#pragma once
// The item screen: one free item for a rewarded video every three minutes, with the countdown to the next.
// The wait lives in the preference "ItemAdTime" alone; the screen rebuilds its state from it on every opening.
#include <cstdint>
#include <string>

#include "data/enums.h"
#include "engine/core/date_time.h"
#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class ShopUIController : public PanelPanelController {
public:
    static constexpr int64_t AD_ITEM_WAIT_SECONDS = 180;
    static ShopUIController* Instance;

    // --- set in the scene
    engine::Button* _adRewardButton = nullptr;     // the free item, shown while it can be taken
    engine::GameObject* _adTimerObject = nullptr;  // the countdown, shown while the player waits
    engine::Label* _adTimeText = nullptr;
    engine::Button* _infoButton = nullptr;  // both toggle the information bubble
    engine::Button* _missionInfoButton = nullptr;
    engine::GameObject* _missionInfoObj = nullptr;
    engine::Button* _closeButton = nullptr;

    void Awake() override;
    void Start() override;   // binds the buttons and starts hidden
    void Update() override;  // the countdown
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();
    void CheckItemAdTimer();
    bool GetIsAdTimerUpdate() const { return _isAdTimerUpdate; }
    void ShowAdItem(Enums::ItemType type);
    void ClosedAdShow(Enums::ItemType type);

    // --- button handlers
    void OnClickAdRewardButton();
    void OnClickInfoButton();

    // The wait as the countdown shows it: whole minutes and seconds, at least two digits each ("03:00").
    static std::string FormatWait(int64_t seconds);

    bool _isAdTimerUpdate = false;

private:
    // "ItemAdTime" as last read or written here: the countdown compares with it every frame without a store read.
    engine::DateTime _adReadyTime;

    void ShowWaiting(bool waiting);
};
