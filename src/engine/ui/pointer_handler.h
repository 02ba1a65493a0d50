#pragma once
// Receives pointer events routed to its object: press, release, click and drags.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

struct PointerEventData {
    glm::vec2 position{0.0f};       // window pixels, origin bottom left
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};          // since the previous pointer event
};

class PointerHandler : public Component {
public:
    using Callback = std::function<void(const PointerEventData&)>;

    Callback onPointerDown;
    Callback onPointerUp;
    Callback onClick;
    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;

    bool HandlesDrag() const { return onBeginDrag || onDrag || onEndDrag; }
};

}  // namespace engine
