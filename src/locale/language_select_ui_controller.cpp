/*
 * Turns a press on a language button into a language switch and a scene reload, and tells other
 * screens which font and text a language's button carries. A button's place in _languageButton is
 * its only link to a language: presses map it through IndexToSystemLanguage, while the marker and
 * the label lookups map back through LanguageToLocalIndex. Reordering the buttons therefore means
 * reordering the manager's list too. SetOnUI registers for the back key and CloseUI unregisters,
 * so hiding the object directly would skip the second step.
 */
#include "locale/language_select_ui_controller.h"

#include "data/scene_names.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "ui/screen_protocol.h"

using engine::Log;

LanguageSelectUIController* LanguageSelectUIController::_instance = nullptr;

void LanguageSelectUIController::Awake() { _instance = this; }

void LanguageSelectUIController::OnDestroy()
{
    // Another instance may have taken the pointer in its own Awake; only the current holder clears
    // it.
    if (_instance == this) _instance = nullptr;
}

void LanguageSelectUIController::Start()
{
    ScreenProtocol::BindClose(_bgButton, this);
    for (size_t i = 0; i < _languageButton.size(); ++i) {
        // The index is captured by value, so each handler keeps its own position after the loop
        // ends.
        ScreenProtocol::Bind(_languageButton[i], [this, i] { SelectLanguage(static_cast<int32_t>(i)); });
    }
}

// The choice is stored at once; the scene reload fills every label in the new language.
void LanguageSelectUIController::SelectLanguage(int32_t index)
{
    LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    // An index outside the manager's list becomes English.
    localization->LoadScript(localization->IndexToSystemLanguage(index));
    // Only the world scene has a WorldManager, so the scene in play tells which one to reload.
    engine::Engine& engine = engine::Engine::Instance();
    engine.LoadSceneAsync(engine.ActiveSceneName() == SceneNames::WORLD_SCENE ? SceneNames::WORLD_SCENE
                                                                              : SceneNames::IN_GAME_SCENE);
    CloseUI();
}

// --- showing

void LanguageSelectUIController::SetOnUI()
{
    gameObject()->SetActive(true);
    const LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    // A language that is not offered gives English's index, so the marker goes to that button.
    const auto index =
        static_cast<size_t>(localization->LanguageToLocalIndex(localization->GetCurrentSystemLanguage()));
    if (_selectedImage && index < _languageButton.size() && _languageButton[index]) {
        if (auto* button = _languageButton[index]->gameObject()->GetComponent<engine::RectTransform>()) {
            _selectedImage->anchoredPosition = button->anchoredPosition;
        }
    }
    ScreenProtocol::PushBackKey(this);
}

void LanguageSelectUIController::CloseUI()
{
    gameObject()->SetActive(false);
    ScreenProtocol::RemoveBackKey(this);
}

void LanguageSelectUIController::BackButtonEvent() { CloseUI(); }

// --- button labels

engine::Label* LanguageSelectUIController::ButtonLabel(int32_t language) const
{
    // With 3 buttons and index 5, the bounds test yields null before the vector is read; any
    // missing link ends in the one error below.
    const auto index = static_cast<size_t>(LocalizationManager::GetSharedInstance()->LanguageToLocalIndex(language));
    engine::GameObject* text = index < _languageButton.size() && _languageButton[index]
                                   ? _languageButton[index]->gameObject()->FindChild("Text")
                                   : nullptr;
    engine::Label* label = text ? text->GetComponent<engine::Label>() : nullptr;
    if (!label) Log::Error("LanguageSelectUIController has no button label for language " + std::to_string(language));
    return label;
}

std::string LanguageSelectUIController::GetLanguageButtonFont(int32_t language) const
{
    const engine::Label* label = ButtonLabel(language);
    return label ? label->font : LocalizationManager::BUILTIN_FONT;
}

std::string LanguageSelectUIController::GetLanguageButtonString(int32_t language) const
{
    const engine::Label* label = ButtonLabel(language);
    return label ? label->text : std::string();
}
