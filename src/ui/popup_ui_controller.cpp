#include "ui/popup_ui_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/screen_protocol.h"

PopupUIController* PopupUIController::Instance = nullptr;

void PopupUIController::ShowVideoFailed()
{
    LoadingUIController::Close();
    if (!Instance) return;
    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    Instance->SetOnPopupUI(text->GetLocalizedString("Pop_Error_Title"), text->GetLocalizedString("Pop_Error_Ads"),
                           text->GetLocalizedString("Button_Ok"), nullptr);
}

namespace {
// Texts come in the current language; so must their font (the scene may have been built before the
// language table was loaded).
void ApplyLanguageFont(engine::Label* label)
{
    const LocalizationManager* localization = LocalizationManager::_sharedInstance;
    if (label && localization && !localization->_currRegularFont.empty()) label->font = localization->_currRegularFont;
}

void SetText(engine::Label* label, const std::string& text)
{
    if (!label) return;
    label->text = text;
    ApplyLanguageFont(label);
}

void SetButton(engine::Button* button, bool shown, const std::string& text = {})
{
    if (!button) return;
    button->gameObject()->SetActive(shown);
    if (!shown) return;
    if (engine::GameObject* label = button->gameObject()->FindChild("Text"))
        SetText(label->GetComponent<engine::Label>(), text);
}

void PlaceButton(engine::Button* button, glm::vec2 position)
{
    if (!button) return;
    if (auto* rect = button->gameObject()->GetComponent<engine::RectTransform>()) rect->anchoredPosition = position;
}

}  // namespace

// The buttons' scene places are kept: a one-button popup moves OK to the middle and must be able to move it back.
void PopupUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
    if (_okButton) {
        if (auto* rect = _okButton->gameObject()->GetComponent<engine::RectTransform>())
            _okButtonPos = rect->anchoredPosition;
    }
    if (_singleButtonAnchor) _singleButtonPos = _singleButtonAnchor->anchoredPosition;
}

void PopupUIController::Start()
{
    ScreenProtocol::Bind(_okButton, [this] { OnClickOkButton(); });
    ScreenProtocol::Bind(_cancelButton, [this] { OnClickCancelButton(); });
    ScreenProtocol::Bind(_googleLoginButton, [this] { OnClickCancelButton(); });
    ScreenProtocol::Bind(_closeButton, [this] { OnClickCloseButton(); });
    ClosePanel();
}

void PopupUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// --- layouts

// A notice: one OK button in the middle.
void PopupUIController::SetOnPopupUI(const std::string& title, const std::string& script,
                                     const std::string& okButtonString, Action okButtonEvent)
{
    SetOnPanel(false);
    ShowTexts(title, script);
    SetButton(_okButton, true, okButtonString);
    PlaceButton(_okButton, _singleButtonPos);
    _okButtonEvent = std::move(okButtonEvent);
    SetButton(_cancelButton, false);
    SetButton(_googleLoginButton, false);
    PushBackButtonEvent();
}

// A question: OK and cancel side by side.
void PopupUIController::SetOnPopupUI(const std::string& title, const std::string& script,
                                     const std::string& okButtonString, const std::string& cancelButtonString,
                                     Action okButtonEvent, Action cancelButtonEvent)
{
    SetOnPanel(false);
    ShowTexts(title, script);
    SetButton(_okButton, true, okButtonString);
    PlaceButton(_okButton, _okButtonPos);
    _okButtonEvent = std::move(okButtonEvent);
    SetButton(_cancelButton, true, cancelButtonString);
    _cancelButtonEvent = std::move(cancelButtonEvent);
    SetButton(_googleLoginButton, false);
    PushBackButtonEvent();
}

// The sign-in popup: the second button is the service's sign-in rather than cancel.
void PopupUIController::SetOnGoogleLoginPopupUI(const std::string& title, const std::string& script,
                                                const std::string& okButtonString,
                                                const std::string& cancelButtonString, Action okButtonEvent,
                                                Action cancelButtonEvent)
{
    SetOnPanel(false);
    ShowTexts(title, script);
    SetButton(_okButton, true, okButtonString);
    PlaceButton(_okButton, _okButtonPos);
    _okButtonEvent = std::move(okButtonEvent);
    SetButton(_cancelButton, false);
    SetButton(_googleLoginButton, true, cancelButtonString);
    _cancelButtonEvent = std::move(cancelButtonEvent);
    PushBackButtonEvent();
}

void PopupUIController::ShowTexts(const std::string& title, const std::string& script)
{
    if (_scriptText) _scriptText->gameObject()->SetActive(true);
    SetText(_titleText, title);
    SetText(_scriptText, script);
}

// --- closing

void PopupUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void PopupUIController::BackButtonEvent() { CloseUI(); }

void PopupUIController::PushBackButtonEvent() { ScreenProtocol::PushBackKey(this); }

// --- buttons

void PopupUIController::OnClickOkButton() { AnswerWith(_okButtonEvent); }

void PopupUIController::OnClickCancelButton() { AnswerWith(_cancelButtonEvent); }

// The callback runs before the popup closes, from a copy: it may open the popup again and so replace the stored
// one (without destroying itself mid-call), which is then cleared (and the new popup closed) as the popup has
// always done.
void PopupUIController::AnswerWith(Action& stored)
{
    ScreenProtocol::PlayButtonSound();
    if (stored) {
        const Action callback = stored;
        callback();
        stored = nullptr;
    }
    CloseUI();
}

void PopupUIController::OnClickCloseButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}
