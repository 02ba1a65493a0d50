#pragma once
// A one-button pause overlay over the play scene. It opens when the application goes to the background during
// play, so that a player coming back finds the board waiting behind a play button.
#include "ui/panel_controller.h"

namespace engine {
class Button;
}

class PauseUIController : public PanelController {
public:
    static PauseUIController* _instance;

    // --- set in the scene
    engine::Button* _playButton = nullptr;

    void Awake() override;
    void Start() override;  // binds the button and hides at once
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();
    void OnClickPlayButton();
};
