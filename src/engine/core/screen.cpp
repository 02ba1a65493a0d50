/*
 * Asks the engine's platform for the size on every call, and answers 540 by 960 while there is
 * none.
 */
#include "engine/core/screen.h"

#include "engine/core/engine.h"
#include "engine/platform/platform.h"

namespace engine {

glm::ivec2 Screen::size()
{
    const Platform* platform = Engine::Instance().platform();
    return platform ? platform->ScreenSize() : glm::ivec2(540, 960);
}

int Screen::width() { return size().x; }
int Screen::height() { return size().y; }

}  // namespace engine
