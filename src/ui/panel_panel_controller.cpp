#include "ui/panel_panel_controller.h"

#include <glm/glm.hpp>

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/open_panel_list.h"

// The panel's parts are found by their names in the scene: "bgImage" dims and blocks, its popup box scales.
void PanelPanelController::Awake()
{
    engine::GameObject* root = gameObject()->FindChild("bgImage");
    if (root) {
        localCanvas = root;
        uiAnchor = root->GetComponent<engine::RectTransform>();
    } else {
        engine::Log::Warning("Panel bgImage is Null : " + gameObject()->name());
    }
    if (engine::GameObject* popup = gameObject()->FindChild("bgImage/Popup")) {
        popupAnchor = &popup->transform();
    } else {
        engine::Log::Warning("Panel Popup is Null : " + gameObject()->name());
    }
    canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>();
}

void PanelPanelController::OnDestroy() { OpenPanelList::SetShown(this, false); }

// Opening cancels a close still under way, so a quickly reopened panel stays open.
void PanelPanelController::SetOnPanel(bool isPopupSound)
{
    // A hide still pending from an earlier close must not hide the panel just opened.
    StopRoutine(_hideRoutine);
    _hideRoutine = 0;
    OpenPanelList::SetShown(this, true, &_backdrop);

    if (localCanvas) localCanvas->SetActive(true);
    if (uiAnchor) uiAnchor->anchoredPosition = glm::vec2(0.0f);
    if (popupAnchor) {
        engine::Tween::Kill(popupAnchor->gameObject());
        engine::Tween::Scale(popupAnchor, glm::vec3(1.0f), POPUP_DURATION, engine::Ease::OutBack)
            .SetRealtime(true)
            .OnComplete([this] { _isOpen = true; });
    }
    if (canvasGroup) StartFade(1.0f);
    if (isPopupSound) AudioManager::PlayEffect("Sounds/SFX/UI_popup");
}

// The box shrinks and the dimmer fades in real time, so a paused game's menus close the same way.
void PanelPanelController::ClosePanel()
{
    _isOpen = false;
    OpenPanelList::SetShown(this, false);

    if (popupAnchor) {
        engine::Tween::Kill(popupAnchor->gameObject());
        engine::Tween::Scale(popupAnchor, glm::vec3(0.0f), POPUP_DURATION, engine::Ease::InBack)
            .SetRealtime(true)
            .OnComplete([this] { Hide(); });
    } else {
        StopRoutine(_hideRoutine);
        _hideRoutine = StartRoutine(DelayedHide());
    }
    if (canvasGroup) StartFade(0.0f);
}

void PanelPanelController::Hide()
{
    if (localCanvas) localCanvas->SetActive(false);
    if (uiAnchor) uiAnchor->anchoredPosition = glm::vec2(HIDDEN_X, HIDDEN_Y);
}

engine::Routine PanelPanelController::DelayedHide()
{
    co_await engine::WaitRealtime{POPUP_DURATION};
    _hideRoutine = 0;
    Hide();
}

// A fade started while the other runs takes over from the alpha reached.
void PanelPanelController::StartFade(float target)
{
    StopRoutine(_fadeRoutine);
    _fadeRoutine = StartRoutine(Fade(target, FADE_DURATION));
}

// Real-time fade of the panel's group, stopped by the opposite fade.
engine::Routine PanelPanelController::Fade(float target, float duration)
{
    const float start = canvasGroup->alpha;
    float t = 0.0f;
    while (t < duration) {
        canvasGroup->alpha = glm::mix(start, target, t / duration);
        co_await engine::NextFrame{};
        t += engine::Time::unscaledDeltaTime();  // real time, whatever the game's time scale
    }
    canvasGroup->alpha = target;
    _fadeRoutine = 0;
}
