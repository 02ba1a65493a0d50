#pragma once
// Routes pointer events to the topmost raycast-target graphic under the pointer and from there to
// the nearest PointerHandler up its parents that takes the press; a handler that declines passes it on
// to the next one up. Drags, the release and the click stay with the handler that took the press.
//
// Keyboard and gamepad navigation lives here too, so every screen has it. It wakes on the first navigation key
// or pad button (that key only shows the focus on an open screen) and sleeps again on a pointer press, so that
// a player using the pointer never sees a focus and the frame pays nothing for it. The focusable buttons are the
// interactable, visible ones whose centre a press would reach: a shown panel's full-screen backdrop hides
// everything behind it, exactly as it blocks the pointer.
// - A screen is open when the topmost graphic covering the whole screen is not a drag surface (the board's
//   touch area, the world's swipe bar): its largest button takes the focus when it opens, and the arrows,
//   the d-pad and the stick move it (nearest button that way). Without an open screen nothing is focused
//   until Tab (or the pad's X) picks a button, or Enter (pad A) shows the main one; the arrows then move the
//   focus, and pressing the button or Tab past the last one gives the directions back to the game.
// - Tab / pad X: the next button in screen order (rows top to bottom, each left to right); Shift+Tab / pad Y:
//   the previous one. Enter, Space and pad A press the focused button.
// - Any pointer press drops the focus. Escape and the pad's B stay the back key; they wake the navigation too.
#include <glm/glm.hpp>

#include <vector>

#include "engine/input/input.h"

namespace engine {

class Button;
class GameObject;
class PointerHandler;

class EventSystem {
public:
    static void HandlePointerEvent(const InputEvent& event);
    static GameObject* RaycastTopmost(glm::vec2 screenPosition);
    // The frame's keys and pad buttons: called by Input after the frame's events, before any behaviour.
    static void Navigate();
    static void Reset();

    // --- focus
    static Button* Focused();  // null when nothing is
    static void SetFocus(Button* button);
    static bool ScreenOpen();                        // a screen covers the game, as of the last Navigate
    static std::vector<Button*> FocusableButtons();  // in screen order
    // While the game holds a choice of its own over the open game (an armed item's block), a press with nothing
    // focused is the game's: Enter, Space and pad A then show no button. Set by the game each frame.
    static void SetGameTakesConfirm(bool takes);
    // The ring's two colours, inside and outside: one of them stands out on any background.
    struct RingColors {
        glm::vec4 inner{1.0f};
        glm::vec4 outer{0.0f, 0.0f, 0.0f, 1.0f};
    };
    static RingColors FocusRingColors();
    static void SetFocusRingColors(RingColors colors);  // the game's theme
};

}  // namespace engine
