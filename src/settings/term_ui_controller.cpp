#include "settings/term_ui_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/services/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/android_back_button_manager.h"
#include "ui/screen_protocol.h"
#include "ui/sprite_change_controller.h"

TermUIController* TermUIController::Instance = nullptr;

namespace {
const glm::vec4 AGREED_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 NOT_AGREED_COLOR{0.5f, 0.5f, 0.5f, 1.0f};

void OpenDocument(const char* setting)
{
    ScreenProtocol::PlayButtonSound();
    engine::UrlOpener::OpenSetting(setting);
}
}  // namespace

void TermUIController::Awake() { Instance = this; }

// The terms panel starts closed and unticked; it opens only for players who must agree.
void TermUIController::Start()
{
    ScreenProtocol::Bind(_privacyAgreeButton, this, &TermUIController::OnClickPrivacyAgree);
    ScreenProtocol::Bind(_termAgreeButton, this, &TermUIController::OnClickTermAgree);
    ScreenProtocol::Bind(_privacyLinkButton, this, &TermUIController::OnClickPrivacyLink);
    ScreenProtocol::Bind(_termLinkButton, this, &TermUIController::OnClickTermLink);
    ShowCheck(_privacyCheckImage, _isPrivacyAgree);
    ShowCheck(_termCheckImage, _isTermAgree);
    CloseImmediate();
}

void TermUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelController::OnDestroy();
}

// The sign-in waits behind the terms: it opens when they are agreed.
void TermUIController::SetOnUI(Action onLogIn)
{
    _onLogInComplete = std::move(onLogIn);
    SetOnPanel(true);
    ScreenProtocol::PushBackKey(this);
}

// The completion is taken before it runs: it may open another screen.
void TermUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
    Action complete = std::move(_onLogInComplete);
    _onLogInComplete = nullptr;
    if (complete) complete();
}

// The terms cannot be dismissed with the back key: agreeing is the only way on.
void TermUIController::BackButtonEvent()
{
    // The back key took this entry off the stack; putting it back keeps the panel up. As the stack's bottom
    // entry it was never taken off, and a second copy would outlive the panel.
    AndroidBackButtonManager* manager = AndroidBackButtonManager::GetSharedInstance();
    const AndroidBackButtonManager::VoidCallback self{this, &TermUIController::BackButtonEvent};
    if (std::find(manager->_backButtonEventList.begin(), manager->_backButtonEventList.end(), self) ==
        manager->_backButtonEventList.end()) {
        manager->SetBackButtonEvent(self);
    }
}

// Each tick toggles; the panel closes by itself once both are ticked.
void TermUIController::OnClickPrivacyAgree()
{
    ScreenProtocol::PlayButtonSound();
    _isPrivacyAgree = !_isPrivacyAgree;
    ShowCheck(_privacyCheckImage, _isPrivacyAgree);
    CloseIfBothAgreed();
}

void TermUIController::OnClickTermAgree()
{
    ScreenProtocol::PlayButtonSound();
    _isTermAgree = !_isTermAgree;
    ShowCheck(_termCheckImage, _isTermAgree);
    CloseIfBothAgreed();
}

void TermUIController::OnClickPrivacyLink() { OpenDocument(PRIVACY_POLICY_URL_KEY); }
void TermUIController::OnClickTermLink() { OpenDocument(TERMS_OF_SERVICE_URL_KEY); }

// A tick shows as the second sprite and a brighter colour.
void TermUIController::ShowCheck(engine::Image* check, bool agreed)
{
    if (!check) return;
    if (auto* sprites = check->gameObject()->GetComponent<SpriteChangeController>())
        sprites->SetSprite(agreed ? 1 : 0, false);
    check->color = agreed ? AGREED_COLOR : NOT_AGREED_COLOR;
}

void TermUIController::CloseIfBothAgreed()
{
    if (_isPrivacyAgree && _isTermAgree) CloseUI();
}
