#pragma once
// The press effect of a button: it shrinks while held and springs back when released, in real time (menus
// of a paused game feel the same). A button that is not interactable does not move.
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {
class PointerHandler;
class RectTransform;
struct PointerEventData;
}  // namespace engine

class ButtonActionController : public engine::Behaviour {
public:
    static constexpr float PRESS_DURATION = 0.1f;  // the press shows at once, yet is seen as a motion

    // --- scene settings
    float pressedScale = 0.8f;

    // --- taken at creation
    engine::RectTransform* localRectTransform = nullptr;
    glm::vec3 defaultScale{1.0f};

    // Listens to the pointer handler (the button) on the same object.
    void Awake() override;

    // --- pointer events, in the order the UI sends them
    virtual void OnPointerDown(const engine::PointerEventData& eventData);
    virtual void OnPointerUp(const engine::PointerEventData& eventData);

private:
    bool IsInteractable() const;
    void ScaleTo(const glm::vec3& target);

    engine::PointerHandler* _handler = nullptr;
};
