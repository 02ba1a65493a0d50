#include "scenes/ui_kit/popup_ui_prefab.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "ui/label_fitter.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_kit.h"

namespace {
// The box and where everything stands in it, from its centre.
const glm::vec2 BOX_SIZE{640.0f, 580.0f};
const glm::vec2 SCRIPT_POSITION{0.0f, 18.0f};
const glm::vec2 SCRIPT_SIZE{560.0f, 250.0f};
const glm::vec2 BUTTON_SIZE{280.0f, 100.0f};
constexpr float BUTTON_Y = -195.0f;
constexpr float BUTTON_X = 150.0f;  // OK to the right of the centre, cancel and sign-in to the left
}  // namespace

// The one popup of a scene, with places for one or two buttons and the sign-in variant.
PopupUIController* PopupUIPrefab::Build()
{
    const UiKit::PanelParts parts = UiKit::Panel("PopupUI", UiTheme::POPUP_ORDER, BOX_SIZE, std::string());
    engine::Transform* box = &parts.popup->transform();

    engine::Label* script = UiKit::Label("ScriptText", box, UiTheme::TextStyle::Body, SCRIPT_POSITION, SCRIPT_SIZE);
    engine::Button* cancel =
        UiKit::Button("CancelButton", box, UiTheme::ButtonStyle::Secondary, {-BUTTON_X, BUTTON_Y}, BUTTON_SIZE, {});
    engine::Button* signIn = UiKit::Button("GoogleLoginButton", box, UiTheme::ButtonStyle::Secondary,
                                           {-BUTTON_X, BUTTON_Y}, BUTTON_SIZE, {});
    engine::Button* ok =
        UiKit::Button("OkButton", box, UiTheme::ButtonStyle::Primary, {BUTTON_X, BUTTON_Y}, BUTTON_SIZE, {});
    engine::RectTransform* single = UiKit::Rect("SingleButtonAnchor", box, {0.0f, BUTTON_Y}, BUTTON_SIZE);
    engine::Button* close = UiKit::CornerClose("CloseButton", box, BOX_SIZE);

    // An answer is a word or two on one line: wrapped, Japanese, Chinese and Thai answers split inside a word.
    for (engine::Button* button : {cancel, signIn, ok}) {
        button->gameObject()->FindChild("Text")->GetComponent<LabelFitter>()->_maxLines = 1;
    }

    auto* popup = parts.root->AddComponent<PopupUIController>();
    popup->_titleText = parts.title;
    popup->_scriptText = script;
    popup->_okButton = ok;
    popup->_cancelButton = cancel;
    popup->_closeButton = close;
    popup->_googleLoginButton = signIn;
    popup->_singleButtonAnchor = single;
    return popup;
}
