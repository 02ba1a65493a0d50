#pragma once
// The sign-in panel of the first launch: sign in to the games service (which restores a cloud backup) or
// play as a guest. The choice is stored in "LogInType", after which the panel never shows again.
#include <functional>

#include "ui/panel_controller.h"

namespace engine {
class Button;
}

class LogInUIController : public PanelController {
public:
    using Action = std::function<void()>;

    static LogInUIController* Instance;

    // --- set in the scene
    engine::Button* _googleLogInButton = nullptr;  // every platform but iOS
    engine::Button* _appleLogInButton = nullptr;   // iOS
    engine::Button* _guestLogInButton = nullptr;

    Action _onLogInComplete;  // run once the player has chosen and any download has finished

    void Awake() override;  // registers Instance and shows this platform's sign-in button
    void Start() override;  // binds the buttons and hides at once
    void OnDestroy() override;

    // Opens the panel; onLogIn runs once the choice is made. No back-button entry: the choice is required.
    void SetOnUI(Action onLogIn);
    void CloseUI();
    void SocialLoginButtonCallback();
    void OnClickGuestButton();  // asks for confirmation first

    // This platform's sign-in wording: Game Center on iOS, Google on Android, the game's own account elsewhere.
    static const char* SignInTextId();
    static const char* SignInFailedTextId();
    // Signs in to the games service behind the loading panel and stores the choice; a failure closes the panel
    // and tells the player. The answer comes on a later frame: it is dropped unless stillThere() holds by then.
    static void SignIn(std::function<bool()> stillThere, Action onSignedIn);

private:
    void PlayAsGuest();
    void FinishLogIn();
};
