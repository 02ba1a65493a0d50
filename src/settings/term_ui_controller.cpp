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

void TermUIController::Start()
{
    if (_privacyAgreeButton) _privacyAgreeButton->onClickAction = [this] { OnClickPrivacyAgree(); };
    if (_termAgreeButton) _termAgreeButton->onClickAction = [this] { OnClickTermAgree(); };
    if (_privacyLinkButton) _privacyLinkButton->onClickAction = [this] { OnClickPrivacyLink(); };
    if (_termLinkButton) _termLinkButton->onClickAction = [this] { OnClickTermLink(); };
    ShowCheck(_privacyCheckImage, _isPrivacyAgree);
    ShowCheck(_termCheckImage, _isTermAgree);
    CloseImmediate();
}

void TermUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelController::OnDestroy();
}

void TermUIController::SetOnUI(Action onLogIn)
{
    _onLogInComplete = std::move(onLogIn);
    SetOnPanel(true);
    ScreenProtocol::PushBackKey(this);
}

void TermUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
    Action complete = std::move(_onLogInComplete);
    _onLogInComplete = nullptr;
    if (complete) complete();
}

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

void TermUIController::ShowCheck(engine::Image* check, bool agreed)
{
    if (!check) return;
    if (auto* sprites = check->gameObject()->GetComponent<SpriteChangeController>()) sprites->SetSprite(agreed ? 1 : 0, false);
    check->color = agreed ? AGREED_COLOR : NOT_AGREED_COLOR;
}

void TermUIController::CloseIfBothAgreed()
{
    if (_isPrivacyAgree && _isTermAgree) CloseUI();
}
