#pragma once
// Routes pointer events to the topmost raycast-target graphic under the pointer and from there to
// the nearest PointerHandler up its parents. Drags stay with the handler that received the press.
#include "engine/input/input.h"

namespace engine {

class GameObject;
class PointerHandler;

class EventSystem {
public:
    static void HandlePointerEvent(const InputEvent& event);
    static GameObject* RaycastTopmost(glm::vec2 screenPosition);
    static void Reset();
};

}  // namespace engine
