#pragma once
// The window as the player left it. At start the stored placement ("WindowState") is fitted onto the displays
// and applied, with a size given on the command line winning over the stored one; F11 and Alt+Enter toggle
// borderless full screen; a placement that changed is stored once it has settled (a dragged edge sends many),
// a toggle at once, and whatever is left at the end of the run. A backend without a window is left alone.
#include <chrono>
#include <optional>

#include <glm/glm.hpp>

#include "engine/platform/platform.h"

class WindowKeeper {
public:
    using Clock = std::chrono::steady_clock;
    // How long a moved or resized window keeps still before its placement is stored.
    static constexpr std::chrono::milliseconds SETTLE{500};

    // sizeGiven: the command line's --window, which also starts the run in a window rather than full screen.
    WindowKeeper(engine::Platform& platform, std::optional<glm::ivec2> sizeGiven)
        : _platform(platform), _sizeGiven(sizeGiven)
    {
    }

    void Restore();                      // once the preferences are open, before the first frame
    void Update(Clock::time_point now);  // after every frame: the keys of this frame, and changes to store
    void Store();                        // at the end of the run

private:
    void Write(const engine::WindowPlacement& placement);

    engine::Platform& _platform;
    std::optional<glm::ivec2> _sizeGiven;
    std::optional<engine::WindowPlacement> _stored;  // what the preference holds, once known
    std::optional<engine::WindowPlacement> _seen;    // the placement at the last Update
    std::optional<Clock::time_point> _changedAt;     // when the placement last changed, until it is stored
};
