#pragma once
// The desktop's gamepads through SDL's game-controller interface, hot-plugged: every pad SDL knows is opened
// when it arrives and closed when it goes, and its events become engine input events (see Input), so that the
// game never sees SDL. The sticks arrive scaled to -1..1; the triggers become the buttons LT and RT, pressed
// past half way and released under a third (so that a trigger resting near the middle does not chatter).
#include <cstdint>
#include <map>
#include <optional>

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

class SdlGamepads {
public:
    SdlGamepads();  // starts SDL's controller subsystem; without it no pad is ever seen
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Queues the engine's event for a controller event; false when the event is not a pad's.
    bool Handle(const SDL_Event& event);

    // The engine's event for one SDL controller event of an open pad, if it makes one (pure: for tests).
    static std::optional<InputEvent> Translate(const SDL_Event& event, bool& leftTriggerDown, bool& rightTriggerDown);

private:
    bool _started = false;
    std::map<SDL_JoystickID, SDL_GameController*> _open;
    bool _leftTrigger = false;
    bool _rightTrigger = false;
};

}  // namespace engine
