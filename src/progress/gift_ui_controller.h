#pragma once
// The gift screen, reached from the world's top bar: each gift button gives one random item for a rewarded
// video (at once on the desktop). After a gift the buttons wait GIFT_WAIT_SECONDS, stored in
// "AdGiftRefreshTime" so that the wait survives a restart, and the countdown shows what is left.
#include <cstdint>
#include <vector>

#include "ui/panel_controller.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

class GiftUIController : public PanelController {
public:
    static constexpr float REFRESH_INTERVAL = 0.1f;  // the countdown never shows a second late
    // One gift per four hours: a reason to come back later, and rarer than the shop's free item.
    static constexpr int64_t GIFT_WAIT_SECONDS = 4 * 3600;

    static GiftUIController* _instance;

    // --- set in the scene
    std::vector<engine::Button*> _giftButton;
    engine::Button* _closeButton = nullptr;
    engine::Label* _remainTime = nullptr;
    engine::GameObject* _iconImageObj = nullptr;
    engine::GameObject* _remainTimeObj = nullptr;  // the countdown, shown while the gifts wait
    engine::GameObject* _giftStateText = nullptr;  // the invitation, shown while a gift can be opened

    // --- state
    float _refreshTime = 0.0f;  // seconds until the countdown is rewritten

    void Awake() override;
    void Start() override;   // binds the buttons and starts hidden
    void Update() override;  // the countdown
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();
    void AdFinishCallback();
    void SetRemainTimeUI(int32_t hour, int32_t minute, int32_t second);

    // --- button handlers
    void OnClickGiftButton();
    void OnClickCloseButton();

private:
    engine::Routine ShowGiftVideoAfterPopup();
    void ShowGiftVideo();
    void RefreshGiftState();
};
