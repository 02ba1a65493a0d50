#pragma once
// Receives pointer events routed to its object: press, release, click and drags. The callbacks serve
// simple touch areas; widgets such as buttons and scroll areas override the hooks.
//
// Every hook answers whether the handler took the event. A press it does not take goes on to the next
// handler up the parents; a drag it does not take is no drag at all (drags stay with the press). The
// release, the click and the drag steps always go to the handler that took the press.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

struct PointerEventData {
    glm::vec2 position{0.0f};  // window pixels, origin bottom left
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous pointer event
};

class PointerHandler : public Component {
public:
    using Callback = std::function<bool(const PointerEventData&)>;  // true: the event was taken

    Callback onPointerDown;
    Callback onPointerUp;
    Callback onClick;
    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;

    // --- hooks the event system calls
    virtual bool OnPointerDown(const PointerEventData& e);
    virtual bool OnPointerUp(const PointerEventData& e) { return Call(onPointerUp, e); }
    virtual bool OnPointerClick(const PointerEventData& e) { return Call(onClick, e); }
    virtual bool OnBeginDrag(const PointerEventData& e);
    virtual bool OnDrag(const PointerEventData& e) { return Call(onDrag, e); }
    virtual bool OnEndDrag(const PointerEventData& e) { return Call(onEndDrag, e); }

    // A surface that follows drags (the board, a swipe bar) is a place to play on, not a screen over the game.
    bool IsDragSurface() const { return HandlesDrag(); }

protected:
    virtual bool HandlesDrag() const { return onBeginDrag || onDrag || onEndDrag; }

private:
    static bool Call(const Callback& callback, const PointerEventData& e) { return callback && callback(e); }
};

}  // namespace engine
