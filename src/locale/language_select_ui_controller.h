#pragma once
// The language list: one button per offered language (button i for LocalizationManager::_language entry i, its
// child label "Text" showing the language's own name), a marker on the current language and a backdrop that
// closes the list. Choosing a language loads its table and reloads the scene so that every label is filled again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine

class LanguageSelectUIController : public engine::Behaviour {
public:
    static LanguageSelectUIController* _instance;

    // --- set in the scene
    engine::Button* _bgButton = nullptr;
    engine::ScrollRect* _scrollRect = nullptr;        // scrolled by the player only
    std::vector<engine::Button*> _languageButton;     // each with a RectTransform and a child label "Text"
    engine::RectTransform* _selectedImage = nullptr;  // a sibling of the buttons

    void Awake() override;
    void Start() override;  // binds the buttons
    void OnDestroy() override;

    // --- showing
    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();

    // --- a language's button label, as the settings screen shows the current language
    std::string GetLanguageButtonFont(int32_t language) const;
    std::string GetLanguageButtonString(int32_t language) const;

private:
    void SelectLanguage(int32_t index);
    engine::Label* ButtonLabel(int32_t language) const;
};
