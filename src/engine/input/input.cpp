#include "engine/input/input.h"

#include <array>

#include "engine/ui/event_system.h"

namespace engine {

namespace {
struct InputState {
    std::vector<InputEvent> queue;
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    glm::vec2 pointer{0.0f};
    std::array<bool, static_cast<size_t>(Key::Count)> held{};
    std::array<bool, static_cast<size_t>(Key::Count)> down{};
    std::array<bool, static_cast<size_t>(Key::Count)> up{};
};

InputState& S()
{
    static InputState state;
    return state;
}

size_t Index(Key key) { return static_cast<size_t>(key); }
bool Valid(Key key) { return key < Key::Count; }
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
glm::vec2 Input::mousePosition() { return S().pointer; }
bool Input::GetKeyDown(Key key) { return Valid(key) && S().down[Index(key)]; }
bool Input::GetKeyUp(Key key) { return Valid(key) && S().up[Index(key)]; }
bool Input::GetKey(Key key) { return Valid(key) && S().held[Index(key)]; }

void Input::QueueEvent(const InputEvent& event) { S().queue.push_back(event); }

// Pressed and released flags last one frame; held state carries on.
void Input::BeginFrame()
{
    InputState& s = S();
    s.pointerDown = s.pointerUp = false;
    s.down.fill(false);
    s.up.fill(false);
}

// Platform events become this frame's pointer and key state, and pointer events go on to the UI.
void Input::DispatchQueuedEvents()
{
    InputState& s = S();
    std::vector<InputEvent> events;
    events.swap(s.queue);
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                s.pointer = e.position;
                s.pointerHeld = s.pointerDown = true;
                break;
            case InputEvent::Type::PointerMove:
                s.pointer = e.position;
                break;
            case InputEvent::Type::PointerUp:
                s.pointer = e.position;
                s.pointerHeld = false;
                s.pointerUp = true;
                break;
            case InputEvent::Type::KeyDown:
                if (!Valid(e.key)) continue;
                s.held[Index(e.key)] = s.down[Index(e.key)] = true;
                continue;
            case InputEvent::Type::KeyUp:
                if (!Valid(e.key)) continue;
                s.held[Index(e.key)] = false;
                s.up[Index(e.key)] = true;
                continue;
        }
        EventSystem::HandlePointerEvent(e);
    }
}

void Input::Reset()
{
    S() = InputState{};
    EventSystem::Reset();
}

}  // namespace engine
