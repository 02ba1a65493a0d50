#include "ui/button_action_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

// Rides on the object's existing pointer handler rather than adding one: one handler per object.
void ButtonActionController::Awake()
{
    localRectTransform = gameObject()->GetComponent<engine::RectTransform>();
    defaultScale = transform()->localScale();
    _handler = gameObject()->GetComponent<engine::PointerHandler>();
    if (!_handler) {
        engine::Log::Warning("ButtonActionController without a button : " + gameObject()->name());
        return;
    }
    // The event system talks to one handler per object; the effect rides along with whatever it already does,
    // and a pressable that shows its press has taken it.
    auto chain = [this](engine::PointerHandler::Callback previous,
                        void (ButtonActionController::*hook)(const engine::PointerEventData&)) {
        return [this, previous = std::move(previous), hook](const engine::PointerEventData& e) {
            if (previous) previous(e);
            (this->*hook)(e);
            return true;
        };
    };
    _handler->onPointerDown = chain(std::move(_handler->onPointerDown), &ButtonActionController::OnPointerDown);
    _handler->onPointerUp = chain(std::move(_handler->onPointerUp), &ButtonActionController::OnPointerUp);
}

void ButtonActionController::OnPointerDown(const engine::PointerEventData&)
{
    if (IsInteractable()) ScaleTo(defaultScale * pressedScale);
}

void ButtonActionController::OnPointerUp(const engine::PointerEventData&)
{
    if (IsInteractable()) ScaleTo(defaultScale);
}

bool ButtonActionController::IsInteractable() const
{
    const auto* button = dynamic_cast<const engine::Button*>(_handler);
    return !button || button->interactable;
}

// The release also cancels the press tween, so a quick tap never leaves two tweens pulling at the scale.
void ButtonActionController::ScaleTo(const glm::vec3& target)
{
    engine::Tween::Kill(gameObject());
    engine::Tween::Scale(transform(), target, PRESS_DURATION, engine::Ease::OutQuad).SetRealtime(true);
}
