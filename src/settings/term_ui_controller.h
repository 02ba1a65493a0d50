#pragma once
// The agreement panel shown before the sign-in panel where the law asks for it (Korean system language): the
// player ticks the privacy policy and the terms of service, and can read both pages. Ticking both closes it.
// The flags are not stored, so a player who quits before agreeing is asked again.
#include <functional>

#include "ui/panel_controller.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class TermUIController : public PanelController {
public:
    using Action = std::function<void()>;

    // --- build settings holding the two documents' web addresses
    static constexpr const char* PRIVACY_POLICY_URL_KEY = "PrivacyPolicyUrl";
    static constexpr const char* TERMS_OF_SERVICE_URL_KEY = "TermsOfServiceUrl";

    static TermUIController* Instance;

    // --- set in the scene
    engine::Button* _privacyAgreeButton = nullptr;
    engine::Button* _termAgreeButton = nullptr;
    engine::Image* _privacyCheckImage = nullptr;  // each with a SpriteChangeController: 0 unticked, 1 ticked
    engine::Image* _termCheckImage = nullptr;
    engine::Button* _privacyLinkButton = nullptr;
    engine::Button* _termLinkButton = nullptr;

    bool _isPrivacyAgree = false;
    bool _isTermAgree = false;
    Action _onLogInComplete;  // run when both are agreed

    void Awake() override;
    void Start() override;  // binds the toggles and links and hides at once
    void OnDestroy() override;

    void SetOnUI(Action onLogIn);
    void CloseUI();          // runs the completion
    void BackButtonEvent();  // pushes itself again: the back key does nothing here

    void OnClickPrivacyAgree();
    void OnClickTermAgree();
    void OnClickPrivacyLink();
    void OnClickTermLink();

private:
    void ShowCheck(engine::Image* check, bool agreed);
    void CloseIfBothAgreed();
};
