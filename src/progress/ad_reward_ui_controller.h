#pragma once
// The item offer pop-up: a title, a text and one button whose action the caller supplies. OK runs the action
// once; the close button and the back key close without running it.
#include <functional>
#include <string>

#include "data/enums.h"
#include "ui/panel_panel_controller.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class AdRewardUIController : public PanelPanelController {
public:
    using Action = std::function<void()>;

    static AdRewardUIController* Instance;

    // --- set in the scene
    engine::Button* _okButton = nullptr;  // with a child label "Text"
    engine::Button* _closeButton = nullptr;
    engine::Label* _titleText = nullptr;
    engine::Label* _itemScriptText = nullptr;

    // --- the shown offer's actions
    Action _okButtonEvent;
    Action _cancelButtonEvent;  // no button runs it

    void Awake() override;
    void Start() override;  // binds the buttons and starts hidden
    void OnDestroy() override;

    // itemType is accepted and not used.
    void SetOnItemPopupUI(const std::string& title, const std::string& script, Enums::ItemType itemType,
                          const std::string& okButtonString, Action okButtonEvent);
    void OkButtonEvent();
    void CancelButtonEvent();
    void CloseUI();
    void BackButtonEvent();

    void OnClickCloseButton();
};
