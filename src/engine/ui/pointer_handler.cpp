#include "engine/ui/pointer_handler.h"

namespace engine {

// A handler with no press callback still takes the press when it listens to anything that follows from it:
// a drag area or a click target must own the press to hear its drag or its click.
bool PointerHandler::OnPointerDown(const PointerEventData& e)
{
    if (onPointerDown) return onPointerDown(e);
    return onPointerUp || onClick || HandlesDrag();
}

// Without a begin callback the drag is still taken when the handler follows or ends drags.
bool PointerHandler::OnBeginDrag(const PointerEventData& e)
{
    if (onBeginDrag) return onBeginDrag(e);
    return HandlesDrag();
}

}  // namespace engine
