#pragma once
// Pointer and key state for the current frame, fed by the platform's events in order.
// Positions are window pixels with the origin at the bottom left.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Alt is a modifier held with another key (Alt+Enter); F11 and Alt+Enter toggle full screen.
enum class Key : int32_t { Up, Down, Left, Right, Escape, E, F11, Enter, Alt, Count };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Type type;
    glm::vec2 position{0.0f};
    Key key = Key::Count;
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

    // --- fed by the platform, applied by the engine
    static void QueueEvent(const InputEvent& event);
    static void BeginFrame();
    static void DispatchQueuedEvents();
    static void Reset();
};

}  // namespace engine
