#pragma once
// The screen that opens when a swipe finds no move left: rearrange the board once per game for a rewarded
// video, get items in the shop, look at the board again, or give up and see the result.
#include <glm/glm.hpp>

#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
}

class NoMoreMoveUIController : public PanelPanelController {
public:
    static NoMoreMoveUIController* Instance;

    // --- set in the scene
    engine::Button* _shopButton = nullptr;
    engine::Button* _adSortButton = nullptr;
    engine::Button* _goToWorldButton = nullptr;
    engine::Button* _returnToGameButton = nullptr;
    engine::Button* _adRewardButton = nullptr;

    // --- state
    bool _isAlreadyShowAds = false;
    glm::vec2 _goToWorldButtonPos{0.0f};  // the give-up button's place beside the rearrange button

    void Awake() override;
    void Start() override;  // binds the buttons and starts hidden
    void OnDestroy() override;

    // isAlreadyShowAds: the rearrange offer has been used in this game.
    void SetOnUI(bool isAlreadyShowAds);
    void CloseUI();
    void BackButtonEvent();

    // --- button handlers
    void OnClickShopButton();  // also the free-item button
    void OnClickAdSortButton();
    void OnClickGoToWorldButton();
    void OnClickReturnToGameButton();

    // --- answers of the rearrange video
    void OnSortVideoFinished();
    void OnSortVideoClosed();
    void OnSortVideoFailed();

private:
    void LayOutButtons();
    void RequestSortVideo();
};
