#pragma once
// The plain panel base: shows its own object at once and hides it a quarter second after ClosePanel (game
// time). Shown, the object is active at local position (0, 0, 0); hidden, inactive at (0, 5000, 0).
#include "engine/core/behaviour.h"
#include "ui/panel_backdrop.h"

class PanelController : public engine::Behaviour {
public:
    static constexpr float CLOSE_DELAY = 0.25f;        // game seconds: what is on the panel finishes its own exit
    static constexpr float POPUP_SOUND_DELAY = 0.01f;  // the sound starts with the panel's first drawn frame
    static constexpr float HIDDEN_Y = 5000.0f;

    void OnDestroy() override;

    // --- for derived screens
    void SetOnPanel(bool isPopupSound);  // isPopupSound: "Sounds/SFX/UI_popup" shortly after opening
    void ClosePanel();
    void CloseImmediate();

private:
    void Hide();
    void CancelPendingHide();
    engine::Routine PlayPopupSound();
    engine::Routine DelayedHide();

    PanelBackdrop _backdrop;
    engine::RoutineId _hideRoutine = 0;
};
