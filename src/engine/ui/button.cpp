/*
 * Tracks whether the button is held and runs its action on a click, after the base handler.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::OnPointerDown(const PointerEventData& e)
{
    _pressed = interactable;
    PointerHandler::OnPointerDown(e);
    return true;
}

bool Button::OnPointerUp(const PointerEventData& e)
{
    // Cleared even if interactable changed during the press.
    _pressed = false;
    PointerHandler::OnPointerUp(e);
    return true;
}

bool Button::OnPointerClick(const PointerEventData& e)
{
    if (!interactable) return false;
    PointerHandler::OnPointerClick(e);
    if (onClickAction) onClickAction();
    return true;
}

}  // namespace engine
