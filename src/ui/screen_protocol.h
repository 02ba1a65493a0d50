#pragma once
// What every screen does the same way, kept in one place: while it is open it holds an entry on the back-key
// stack (pushed when it opens, removed when it closes), its buttons play the one click sound, and each button
// calls one of its handlers. The entry is the screen's BackButtonEvent unless a callback is given.
#include <functional>
#include <type_traits>

#include "ui/bound_callback.h"

namespace engine {
class Button;
}

class ScreenProtocol {
public:
    static constexpr const char* BUTTON_SOUND = "Sounds/SFX/UI_button";

    // --- the back key
    template <typename Screen>
    static void PushBackKey(Screen* screen)
    {
        PushBackKey(BackKeyOf(screen));
    }
    template <typename Screen>
    static void RemoveBackKey(Screen* screen)
    {
        RemoveBackKey(BackKeyOf(screen));
    }
    template <typename Screen>
    static void RaiseBackKey(Screen* screen)
    {
        RaiseBackKey(BackKeyOf(screen));
    }
    template <typename Screen>
    static void StartSceneBackKeys(Screen* root)
    {
        StartSceneBackKeys(BackKeyOf(root));
    }

    static void PushBackKey(const BoundCallback& entry);        // on top
    static void RemoveBackKey(const BoundCallback& entry);      // the oldest equal entry, if any
    static void RaiseBackKey(const BoundCallback& entry);       // exactly one entry, on top
    static void StartSceneBackKeys(const BoundCallback& root);  // an empty stack with root at the bottom

    // --- buttons
    static void PlayButtonSound();
    static void Bind(engine::Button* button, std::function<void()> action);  // a missing button is skipped
    template <typename Screen, typename Owner>
    requires std::is_base_of_v<Owner, Screen>
    static void Bind(engine::Button* button, Screen* screen, void (Owner::*handler)())
    {
        Bind(button, [screen, handler] { (screen->*handler)(); });
    }
    // A close button: the click, then the screen's CloseUI.
    template <typename Screen>
    static void BindClose(engine::Button* button, Screen* screen)
    {
        Bind(button, [screen] {
            PlayButtonSound();
            screen->CloseUI();
        });
    }

private:
    template <typename Screen>
    static BoundCallback BackKeyOf(Screen* screen)
    {
        return {screen, &Screen::BackButtonEvent};
    }
};
