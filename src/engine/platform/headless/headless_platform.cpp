/*
 * Queues the input events scheduled for the current frame number, then erases them so they play
 * once.
 */
#include "engine/platform/headless/headless_platform.h"

#include "engine/core/time.h"

namespace engine {

void HeadlessPlatform::PollEvents()
{
    auto it = _scheduled.find(Time::frameCount());
    if (it == _scheduled.end()) return;
    for (const InputEvent& e : it->second) Input::QueueEvent(e);
    _scheduled.erase(it);
}

}  // namespace engine
