#pragma once
// Pointer, key and gamepad state for the current frame, fed by the platform's events in order.
// Positions are window pixels with the origin at the bottom left.
//
// Directions (GetDirectionDown) join the arrow keys, the pad's d-pad and the left stick's flicks, so that game
// code that moves something reads one thing. The interface's keyboard navigation runs first in the frame and
// takes the directions it uses (ConsumeDirection): a focused screen never also moves the board behind it.
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Alt and Shift are modifiers held with another key (Alt+Enter, Shift+Tab); F11 and Alt+Enter toggle full screen.
enum class Key : int32_t { Up, Down, Left, Right, Escape, E, F11, Enter, Alt, Tab, Space, Shift, Count };

// The game-controller layout (an Xbox pad's names). The triggers arrive as buttons: pressed past half way.
enum class PadButton : int32_t { A, B, X, Y, Start, Back, LB, RB, LT, RT, Up, Down, Left, Right, Count };
enum class PadAxis : int32_t { LeftX, LeftY, Count };  // -1..1; LeftY grows downwards, as SDL reports it

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        PadButtonDown,
        PadButtonUp,
        PadAxisMotion,
        PadAdded,
        PadRemoved
    };
    Type type;
    glm::vec2 position{0.0f};
    Key key = Key::Count;
    PadButton button = PadButton::Count;
    PadAxis axis = PadAxis::Count;
    float value = 0.0f;  // an axis' position
};

class Input {
public:
    // --- read by game code
    static bool GetMouseButtonDown(int button);  // pressed this frame (button 0 is the touch)
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static glm::vec2 mousePosition();
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButton(PadButton button);
    static int32_t PadCount();  // pads connected now
    // Up, Down, Left or Right pressed this frame by arrow, d-pad or stick flick, unless the interface took it.
    static bool GetDirectionDown(Key direction);
    // The back key: Escape, or the pad's B or Back.
    static bool GetBackDown();
    // The stick's flick of this frame, if any (Up, Down, Left or Right).
    static std::optional<Key> FlickThisFrame();

    // --- the interface's navigation
    static void ConsumeDirection(Key direction);

    // --- fed by the platform, applied by the engine
    static void QueueEvent(const InputEvent& event);
    static void BeginFrame();
    static void DispatchQueuedEvents();
    static void Reset();
};

}  // namespace engine
