/*
 * Opening and closing each drop any pending hide first and then report to OpenPanelList, so at
 * most one delayed hide is waiting, and a closing panel leaves the list while it is still visible.
 */
#include "ui/panel_controller.h"

#include "audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "ui/open_panel_list.h"

void PanelController::OnDestroy() { OpenPanelList::SetShown(this, false); }

void PanelController::SetOnPanel(bool isPopupSound)
{
    CancelPendingHide();
    OpenPanelList::SetShown(this, true, &_backdrop);
    gameObject()->SetActive(true);
    transform()->SetLocalPosition(glm::vec3(0.0f));
    if (isPopupSound) StartRoutine(PlayPopupSound());
}

void PanelController::ClosePanel()
{
    CancelPendingHide();
    OpenPanelList::SetShown(this, false);
    _hideRoutine = StartRoutine(DelayedHide());
}

// Hides within the call, leaving no time for an exit to play.
void PanelController::CloseImmediate()
{
    CancelPendingHide();
    OpenPanelList::SetShown(this, false);
    Hide();
}

void PanelController::Hide()
{
    gameObject()->SetActive(false);
    transform()->SetLocalPosition(glm::vec3(0.0f, HIDDEN_Y, 0.0f));
}

void PanelController::CancelPendingHide()
{
    StopRoutine(_hideRoutine);
    _hideRoutine = 0;
}

engine::Routine PanelController::PlayPopupSound()
{
    co_await engine::WaitSeconds{POPUP_SOUND_DELAY};
    AudioManager::PlayEffect("Sounds/SFX/UI_popup");
}

// The panel leaves after its contents' exit has played.
engine::Routine PanelController::DelayedHide()
{
    co_await engine::WaitSeconds{CLOSE_DELAY};
    // Cleared before hiding, so a later cancel does not act on the id of a routine that is
    // finishing.
    _hideRoutine = 0;
    Hide();
}
