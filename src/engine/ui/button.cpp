#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData& e)
{
    _pressed = interactable;
    PointerHandler::OnPointerDown(e);
}

void Button::OnPointerUp(const PointerEventData& e)
{
    _pressed = false;
    PointerHandler::OnPointerUp(e);
}

void Button::OnPointerClick(const PointerEventData& e)
{
    if (!interactable) return;
    PointerHandler::OnPointerClick(e);
    if (onClickAction) onClickAction();
}

}  // namespace engine
