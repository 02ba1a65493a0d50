/*
 * Turns SDL's game-controller events into engine input and keeps the set of open pads they may
 * come from. Handle is the entry: it opens or closes pads as they arrive and leave, drops button
 * and axis events of pads it has not opened, and passes the rest to Translate, whose result it
 * queues. Translate holds no state of its own, so the pressed state of the two triggers lives in
 * the object and is shared by all open pads. The controller subsystem has to stay up for as long
 * as a pad is open.
 */
#include "engine/platform/sdl/sdl_gamepads.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
// SDL's axis values run from -32768 to 32767, so the lowest lands just past -1 after the division
// and Translate clamps it.
constexpr float AXIS_SCALE = 32767.0f;
constexpr float TRIGGER_PRESS = 0.5f;
constexpr float TRIGGER_RELEASE = 0.33f;

std::optional<PadButton> ButtonFor(uint8_t button)
{
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LB;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RB;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        default:
            return std::nullopt;
    }
}

// A trigger's travel as a button with two thresholds; an event only when the state flips.
std::optional<InputEvent> TriggerEvent(PadButton button, float travel, bool& down)
{
    // Between the thresholds the old state stands: a travel of 0.4 is still down after a press but
    // not yet down on the way up.
    const bool now = down ? travel > TRIGGER_RELEASE : travel > TRIGGER_PRESS;
    if (now == down) return std::nullopt;
    // The caller's flag changes only together with an event, so presses and releases alternate.
    down = now;
    InputEvent e{now ? InputEvent::Type::PadButtonDown : InputEvent::Type::PadButtonUp};
    e.button = button;
    return e;
}
}  // namespace

SdlGamepads::SdlGamepads()
{
    _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_started) Log::Warning(std::string("Gamepads: SDL cannot watch for them: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads()
{
    // Pads are closed before the subsystem that owns them shuts down; after that the pointers
    // would be stale.
    for (const auto& [id, pad] : _open) SDL_GameControllerClose(pad);
    // SDL counts subsystem starts, so only a start that succeeded is given back.
    if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<InputEvent> SdlGamepads::Translate(const SDL_Event& event, bool& leftTriggerDown, bool& rightTriggerDown)
{
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::optional<PadButton> button = ButtonFor(event.cbutton.button);
            if (!button) return std::nullopt;
            InputEvent e{event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::PadButtonDown
                                                                : InputEvent::Type::PadButtonUp};
            e.button = *button;
            return e;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const float value = std::clamp(static_cast<float>(event.caxis.value) / AXIS_SCALE, -1.0f, 1.0f);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                case SDL_CONTROLLER_AXIS_LEFTY: {
                    InputEvent e{InputEvent::Type::PadAxisMotion};
                    e.axis = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? PadAxis::LeftX : PadAxis::LeftY;
                    // No dead zone is applied and SDL's direction is kept: positive y is down.
                    e.value = value;
                    return e;
                }
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    return TriggerEvent(PadButton::LT, value, leftTriggerDown);
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    return TriggerEvent(PadButton::RT, value, rightTriggerDown);
                // The right stick ends here and makes no event.
                default:
                    return std::nullopt;
            }
        }
        default:
            return std::nullopt;
    }
}

// Arrivals name a device index, everything later the pad's instance id; a pad that cannot be opened is
// logged and left alone, and events of pads not open here are not the game's.
bool SdlGamepads::Handle(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
            if (!pad) {
                Log::Warning(std::string("Gamepad cannot be opened: ") + SDL_GetError());
                return true;
            }
            // A device index shifts as pads come and go; the instance id stays with the pad while
            // it is connected, so the map is keyed by it.
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (_open.contains(id)) {
                SDL_GameControllerClose(pad);  // SDL opens the same pad once and counts; ours is open already
                return true;
            }
            _open[id] = pad;
            const char* name = SDL_GameControllerName(pad);
            Log::Info(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
            Input::QueueEvent(InputEvent{InputEvent::Type::PadAdded});
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = _open.find(event.cdevice.which);
            // A pad that never opened queued no PadAdded, so it queues no PadRemoved either.
            if (it == _open.end()) return true;
            SDL_GameControllerClose(it->second);
            _open.erase(it);
            Log::Info("Gamepad disconnected");
            // A trigger held while the last pad is unplugged would leave its flag true, and the
            // next pad's first pull to 0.9 would then match it and make no event.
            if (_open.empty()) _leftTrigger = _rightTrigger = false;
            Input::QueueEvent(InputEvent{InputEvent::Type::PadRemoved});
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (!_open.contains(event.cbutton.which)) return true;
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (!_open.contains(event.caxis.which)) return true;
            break;
        default:
            return false;
    }
    // True means the event was a pad's, even when it makes no engine event, such as a trigger
    // moving from 0.6 to 0.7.
    if (std::optional<InputEvent> e = Translate(event, _leftTrigger, _rightTrigger)) Input::QueueEvent(*e);
    return true;
}

}  // namespace engine
