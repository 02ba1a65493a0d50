#include "progress/ad_reward_ui_controller.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "ui/screen_protocol.h"

AdRewardUIController* AdRewardUIController::Instance = nullptr;

void AdRewardUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void AdRewardUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

void AdRewardUIController::Start()
{
    ScreenProtocol::Bind(_okButton, this, &AdRewardUIController::OkButtonEvent);
    ScreenProtocol::Bind(_closeButton, this, &AdRewardUIController::OnClickCloseButton);
    ClosePanel();
}

// One popup for every ad offer: the caller says what it offers and what the OK button does.
void AdRewardUIController::SetOnItemPopupUI(const std::string& title, const std::string& script, Enums::ItemType,
                                            const std::string& okButtonString, Action okButtonEvent)
{
    SetOnPanel(true);
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    if (_titleText) _titleText->text = title;
    if (_itemScriptText) _itemScriptText->text = script;
    _okButtonEvent = std::move(okButtonEvent);
    if (_okButton) {
        if (engine::GameObject* text = _okButton->gameObject()->FindChild("Text")) {
            if (auto* label = text->GetComponent<engine::Label>()) label->text = okButtonString;
        }
    }
    ScreenProtocol::PushBackKey(this);
}

// Cleared before it runs: whatever the action does, it runs once.
void AdRewardUIController::OkButtonEvent()
{
    ScreenProtocol::PlayButtonSound();
    Action action = std::exchange(_okButtonEvent, nullptr);
    if (action) action();
    CloseUI();
}

// The callback is taken before it runs: it may open this popup again with a new one.
void AdRewardUIController::CancelButtonEvent()
{
    ScreenProtocol::PlayButtonSound();
    Action action = std::exchange(_cancelButtonEvent, nullptr);
    if (action) action();
    CloseUI();
}

void AdRewardUIController::OnClickCloseButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}

void AdRewardUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void AdRewardUIController::BackButtonEvent() { CloseUI(); }
