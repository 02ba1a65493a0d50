#include "ui/save_error_notice.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "locale/localization_manager.h"
#include "ui/popup_ui_controller.h"

SaveErrorNotice* SaveErrorNotice::_instance = nullptr;

namespace {
// One pass, so a reason or folder that holds "*" or "@" is shown as it is.
std::string Fill(const std::string& pattern, const std::string& reason, const std::string& folder)
{
    std::string text;
    for (const char c : pattern) {
        if (c == '*') {
            text += reason;
        } else if (c == '@') {
            text += folder;
        } else {
            text += c;
        }
    }
    return text;
}
}  // namespace

// One notice for the whole run, kept across scenes, since the store's problem outlives any scene.
SaveErrorNotice* SaveErrorNotice::Create(const std::string& dataFolder)
{
    if (_instance) return _instance;
    _instance = engine::GameObject::CreatePersistent<SaveErrorNotice>("SaveErrorNotice");
    _instance->_dataFolder = dataFolder;
    return _instance;
}

void SaveErrorNotice::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

// Each new store problem is shown once in a popup; the log says when saving works again.
void SaveErrorNotice::LateUpdate()
{
    const engine::PrefsStore& store = engine::PlayerPrefs::Store();
    if (store.Ok()) {
        if (!_shownError.empty()) engine::Log::Info("Preferences file is usable again: progress is saved");
        _shownError.clear();
        return;
    }
    if (store.Error() == _shownError) return;
    // Without a popup in this scene (or while one loads) the notice waits for the next scene's.
    PopupUIController* popup = PopupUIController::Instance;
    if (!popup || engine::Engine::Instance().IsLoadingScene()) return;
    const LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    const std::string text = Fill(localization->GetLocalizedString("Pop_Save_Error_Text"), store.Error(), _dataFolder);
    popup->SetOnPopupUI(localization->GetLocalizedString("Pop_Save_Error_Title"), text,
                        localization->GetLocalizedString("Button_Ok"), nullptr);
    _shownError = store.Error();
}
