#pragma once
// The pause screens of the play scene: the pause menu ("InGamePauseUI", a titled box of four buttons) and the
// one-button pause overlay ("PauseUI").
class InGamePauseUIController;
class PauseUIController;

class PauseLayout {
public:
    static InGamePauseUIController* BuildInGamePause();
    static PauseUIController* BuildPauseOverlay();
};
