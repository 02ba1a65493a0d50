#pragma once
// The pause menu of the play scene, opened by the HUD's settings button and the back key: resume, restart the
// game in place, go back to the world map (both after a confirmation), or open the settings.
#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
}

class InGamePauseUIController : public PanelPanelController {
public:
    static InGamePauseUIController* Instance;

    // --- set in the scene
    engine::Button* _closeButton = nullptr;
    engine::Button* _restartButton = nullptr;
    engine::Button* _goToMainButton = nullptr;
    engine::Button* _settingButton = nullptr;

    void Awake() override;
    void Start() override;  // binds the buttons and starts hidden
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();

    // --- button handlers
    void OnClickCloseButton();
    void OnClickSettingButton();
    void OnClickRestartButton();
    void OnClickGoToMainButton();

    // --- confirmed actions
    void Restart();
    void Leave();
};
