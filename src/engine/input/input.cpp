/*
 * Holds one shared input state, applies queued platform events to it and answers the game's
 * queries from it. QueueEvent only stores an event; DispatchQueuedEvents replays the queue in
 * arrival order, passes pointer events to the UI and then runs its navigation. BeginFrame has to
 * come before the dispatch, because clearing the one-frame flags afterwards would wipe out the
 * presses just recorded. Direction queries merge keys, pad buttons and stick flicks, minus the
 * directions marked as consumed.
 */
#include "engine/input/input.h"

#include <array>

#include "engine/core/time.h"
#include "engine/input/stick_flick.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
constexpr size_t KEYS = static_cast<size_t>(Key::Count);
constexpr size_t BUTTONS = static_cast<size_t>(PadButton::Count);

// Held arrays follow press and release across frames, while down, up, consumed and flicked
// describe one frame. A key pressed and released within one dispatch ends with down and up both
// true and held false.
struct InputState {
    std::vector<InputEvent> queue;
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    glm::vec2 pointer{0.0f};
    std::array<bool, KEYS> held{};
    std::array<bool, KEYS> down{};
    std::array<bool, KEYS> up{};
    std::array<bool, BUTTONS> padHeld{};
    std::array<bool, BUTTONS> padDown{};
    std::array<bool, KEYS> consumed{};  // directions the interface took this frame
    int32_t pads = 0;
    StickFlick flick;
    std::optional<Key> flicked;
};

InputState& S()
{
    // Built on first use, so queries and queued events find a ready state whatever the start-up
    // order.
    static InputState state;
    return state;
}

size_t Index(Key key) { return static_cast<size_t>(key); }
size_t Index(PadButton button) { return static_cast<size_t>(button); }
// Rejects Count, the default key of an InputEvent, so Index never reaches past the arrays.
bool Valid(Key key) { return key >= Key::Up && key < Key::Count; }
bool Valid(PadButton button) { return button >= PadButton::A && button < PadButton::Count; }
bool IsDirection(Key key) { return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right; }

// Anything but Up, Down and Left falls through to Right, so callers must check IsDirection first.
PadButton PadDirection(Key key)
{
    switch (key) {
        case Key::Up:
            return PadButton::Up;
        case Key::Down:
            return PadButton::Down;
        case Key::Left:
            return PadButton::Left;
        default:
            return PadButton::Right;
    }
}

// A pad's events change only pad state; with no pad connected they are strays and change nothing.
void ApplyPadEvent(InputState& s, const InputEvent& e)
{
    switch (e.type) {
        case InputEvent::Type::PadAdded:
            ++s.pads;
            return;
        case InputEvent::Type::PadRemoved:
            // The pad's held buttons will never be released, and a flick under way never finishes.
            s.pads = s.pads > 0 ? s.pads - 1 : 0;
            // Held buttons are shared by all pads, so removing one pad clears them even if another
            // is still connected.
            s.padHeld.fill(false);
            s.flick.Reset();
            return;
        case InputEvent::Type::PadButtonDown:
            if (s.pads == 0 || !Valid(e.button)) return;
            s.padHeld[Index(e.button)] = s.padDown[Index(e.button)] = true;
            return;
        case InputEvent::Type::PadButtonUp:
            if (!Valid(e.button)) return;
            s.padHeld[Index(e.button)] = false;
            return;
        case InputEvent::Type::PadAxisMotion:
            if (s.pads == 0) return;
            // Feed runs even when this frame already has a flick, so the stick's position and
            // phase stay current; only the first result is kept.
            if (std::optional<Key> flick = s.flick.Feed(e.axis, e.value, Time::unscaledTime()); flick && !s.flicked) {
                s.flicked = flick;  // one move a frame, as with the keys
            }
            return;
        default:
            return;
    }
}
}  // namespace

// Button 0 is the only pointer button tracked; other numbers read as false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
glm::vec2 Input::mousePosition() { return S().pointer; }
bool Input::GetKeyDown(Key key) { return Valid(key) && S().down[Index(key)]; }
bool Input::GetKeyUp(Key key) { return Valid(key) && S().up[Index(key)]; }
bool Input::GetKey(Key key) { return Valid(key) && S().held[Index(key)]; }
bool Input::GetPadButtonDown(PadButton button) { return Valid(button) && S().padDown[Index(button)]; }
bool Input::GetPadButton(PadButton button) { return Valid(button) && S().padHeld[Index(button)]; }
int32_t Input::PadCount() { return S().pads; }
std::optional<Key> Input::FlickThisFrame() { return S().flicked; }

bool Input::GetDirectionDown(Key direction)
{
    // Consuming a direction hides it from all three sources: after ConsumeDirection(Key::Up), a
    // d-pad Up is refused here too, though GetKeyDown(Key::Up) still reports the arrow.
    if (!IsDirection(direction) || S().consumed[Index(direction)]) return false;
    return GetKeyDown(direction) || GetPadButtonDown(PadDirection(direction)) || S().flicked == direction;
}

bool Input::GetBackDown()
{
    return GetKeyDown(Key::Escape) || GetPadButtonDown(PadButton::B) || GetPadButtonDown(PadButton::Back);
}

void Input::ConsumeDirection(Key direction)
{
    if (IsDirection(direction)) S().consumed[Index(direction)] = true;
}

void Input::QueueEvent(const InputEvent& event) { S().queue.push_back(event); }

// Pressed and released flags last one frame; held state carries on.
void Input::BeginFrame()
{
    // Queued events, the pointer position and the pad count are left alone here.
    InputState& s = S();
    s.pointerDown = s.pointerUp = false;
    s.down.fill(false);
    s.up.fill(false);
    s.padDown.fill(false);
    s.consumed.fill(false);
    s.flicked.reset();
}

// Platform events become this frame's pointer, key and pad state; pointer events go on to the UI, and then
// the UI's keyboard navigation reads the frame's keys before any behaviour does.
void Input::DispatchQueuedEvents()
{
    InputState& s = S();
    std::vector<InputEvent> events;
    // Taking the queue out first keeps the loop valid if a handler queues another event; that one
    // waits for the next dispatch.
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
                // Key and pad events use continue to skip the pointer handler below the switch.
                continue;
            case InputEvent::Type::KeyUp:
                if (!Valid(e.key)) continue;
                s.held[Index(e.key)] = false;
                s.up[Index(e.key)] = true;
                continue;
            default:
                ApplyPadEvent(s, e);
                continue;
        }
        EventSystem::HandlePointerEvent(e);
    }
    // Runs after the whole queue, so directions can be consumed before later GetDirectionDown
    // calls.
    EventSystem::Navigate();
}

void Input::Reset()
{
    // Also drops undelivered events and the pad count, so button presses and stick motion are
    // ignored until another PadAdded.
    S() = InputState{};
    EventSystem::Reset();
}

}  // namespace engine
