#pragma once
// Receives pointer events routed to its object: press, release, click and drags. The callbacks serve
// simple touch areas; widgets such as buttons and scroll areas override the hooks.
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

    // --- hooks the event system calls
    virtual void OnPointerDown(const PointerEventData& e) { Call(onPointerDown, e); }
    virtual void OnPointerUp(const PointerEventData& e) { Call(onPointerUp, e); }
    virtual void OnPointerClick(const PointerEventData& e) { Call(onClick, e); }
    virtual void OnBeginDrag(const PointerEventData& e) { Call(onBeginDrag, e); }
    virtual void OnDrag(const PointerEventData& e) { Call(onDrag, e); }
    virtual void OnEndDrag(const PointerEventData& e) { Call(onEndDrag, e); }
    virtual bool HandlesDrag() const { return onBeginDrag || onDrag || onEndDrag; }

private:
    static void Call(const Callback& callback, const PointerEventData& e)
    {
        if (callback) callback(e);
    }
};

}  // namespace engine
