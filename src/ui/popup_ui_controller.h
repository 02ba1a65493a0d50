#pragma once
// The generic message popup of a scene: a one-button notice, a two-button confirmation, or the sign-in
// variant (OK plus a sign-in button). Callers pass texts already localized. A button's callback runs once,
// before the popup starts closing; the close button and the back key close it without running any.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

class PopupUIController : public PanelPanelController {
public:
    using Action = std::function<void()>;

    static PopupUIController* Instance;

    // --- set in the scene
    engine::Label* _titleText = nullptr;
    engine::Label* _scriptText = nullptr;
    engine::Button* _okButton = nullptr;  // each action button has a child label "Text"
    engine::Button* _cancelButton = nullptr;
    engine::Button* _closeButton = nullptr;
    engine::Button* _googleLoginButton = nullptr;
    engine::RectTransform* _singleButtonAnchor = nullptr;  // where OK stands when it is alone

    // --- remembered at creation
    glm::vec2 _okButtonPos{0.0f};
    glm::vec2 _singleButtonPos{0.0f};

    // --- the shown popup's actions
    Action _okButtonEvent;
    Action _cancelButtonEvent;

    void Awake() override;
    void Start() override;  // binds the buttons and starts hidden
    void OnDestroy() override;

    // --- the three layouts
    void SetOnPopupUI(const std::string& title, const std::string& script, const std::string& okButtonString,
                      Action okButtonEvent);
    void SetOnPopupUI(const std::string& title, const std::string& script, const std::string& okButtonString,
                      const std::string& cancelButtonString, Action okButtonEvent, Action cancelButtonEvent);
    void SetOnGoogleLoginPopupUI(const std::string& title, const std::string& script, const std::string& okButtonString,
                                 const std::string& cancelButtonString, Action okButtonEvent, Action cancelButtonEvent);

    // The failed answer of every rewarded-video offer: the loading overlay closes and one notice says so.
    static void ShowVideoFailed();

    void CloseUI();
    void BackButtonEvent();

    // --- button handlers
    void OnClickOkButton();
    void OnClickCancelButton();  // the cancel and the sign-in button
    void OnClickCloseButton();

private:
    void ShowTexts(const std::string& title, const std::string& script);
    void PushBackButtonEvent();
    void AnswerWith(Action& stored);
};
