/*
 * Runs the loading overlay, whose text ends in a changing number of dots. Static Open and Close
 * reach the live instance and do nothing without one, while Update counts down and rewrites the
 * label.
 */
#include "ui/loading_ui_controller.h"

#include <string>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"

LoadingUIController* LoadingUIController::Instance = nullptr;

void LoadingUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void LoadingUIController::Start()
{
    ShowText();
    // Closes the panel on start, so an Open made between Awake and Start does not last.
    ClosePanel();
}

void LoadingUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// The dots cycle whether or not the overlay is shown, so it never opens on a frozen frame.
void LoadingUIController::Update()
{
    _refreshTime -= engine::Time::deltaTime();
    if (_refreshTime >= 0.0f) return;
    // The count runs 0, 1, 2, 3 and back to 0.
    _index = _index == 3 ? 0 : _index + 1;
    ShowText();
    _refreshTime = REFRESH_INTERVAL;
}

void LoadingUIController::SetOnUI() { SetOnPanel(false); }

void LoadingUIController::CloseUI() { ClosePanel(); }

void LoadingUIController::Open()
{
    if (Instance) Instance->SetOnUI();
}

void LoadingUIController::Close()
{
    if (Instance) Instance->CloseUI();
}

// The text and its font follow the current language.
void LoadingUIController::ShowText()
{
    const LocalizationManager* localization = LocalizationManager::_sharedInstance;
    // Without localization the label keeps its text, and the next refresh tries again.
    if (!_loadingText || !localization) return;
    // An index of 2 appends two dots to the translated word.
    _loadingText->text =
        localization->GetLocalizedString("Loading_Text") + std::string(static_cast<size_t>(_index), '.');
    if (!localization->_currRegularFont.empty()) _loadingText->font = localization->_currRegularFont;
}
