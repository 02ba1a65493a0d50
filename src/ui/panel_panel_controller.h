#pragma once
// The animated panel base of most screens. The panel's full-screen root "bgImage" covers the screen and takes
// every touch while shown; its box "bgImage/Popup" pops in and out by scaling, and the first transparency group
// below the panel fades. Everything runs in real time, so a paused game (time scale 0) still opens its menus.
// Hidden, the root sits far off screen at (5000, -5000) with its layer switched off.
#include "engine/core/behaviour.h"
#include "ui/panel_backdrop.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class PanelPanelController : public engine::Behaviour {
public:
    static constexpr float POPUP_DURATION = 0.25f;  // scale in and out, real seconds
    static constexpr float FADE_DURATION = 0.15f;   // the dimmer is up before the box has finished growing
    static constexpr float HIDDEN_X = 5000.0f;
    static constexpr float HIDDEN_Y = -5000.0f;

    // --- looked up when the panel is created
    // The UI layer that draws the panel: the engine draws every root canvas, so a panel switches its own
    // branch (the "bgImage" root) rather than a canvas that it may share with other screens.
    engine::GameObject* localCanvas = nullptr;
    engine::RectTransform* uiAnchor = nullptr;   // "bgImage"
    engine::Transform* popupAnchor = nullptr;    // "bgImage/Popup", may be absent
    engine::CanvasGroup* canvasGroup = nullptr;  // may be absent

    bool isOpen() const { return _isOpen; }

    // The creation hook; derived screens override it and call this first.
    void Awake() override;
    void OnDestroy() override;

    // --- for derived screens
    // isPopupSound plays "Sounds/SFX/UI_popup" as the panel opens.
    void SetOnPanel(bool isPopupSound);
    void ClosePanel();

private:
    void Hide();
    void StartFade(float target);
    engine::Routine Fade(float target, float duration);
    engine::Routine DelayedHide();

    PanelBackdrop _backdrop;
    bool _isOpen = false;
    engine::RoutineId _fadeRoutine = 0;
    engine::RoutineId _hideRoutine = 0;
};
