#pragma once
// Routes pointer events to the topmost raycast-target graphic under the pointer and from there to
// the nearest PointerHandler up its parents that takes the press; a handler that declines passes it on
// to the next one up. Drags, the release and the click stay with the handler that took the press.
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
