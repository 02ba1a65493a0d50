#pragma once
// The current language: its string table, loaded from "Language/BKMW_<code>", and its two fonts. Every visible
// text is looked up here by id. The manager lives on a persistent object for the whole run; the choice of language
// is stored under "LocalizationIndex" as a language number (engine::SystemLanguage). A language that is not offered
// reads the English table; a font that is a collection (.ttc) names its face in the asset "Fonts/FontFaces.json".
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/core/behaviour.h"
#include "engine/services/system_language.h"
#include "world/world_manager.h"

namespace engine {
class Label;
}

class LocalizationManager : public engine::Behaviour {
public:
    static constexpr const char* LOCALIZATION_INDEX_KEY = "LocalizationIndex";
    static constexpr int32_t NO_STORED_LANGUAGE = -1;         // the key's default
    static constexpr const char* BUILTIN_FONT = "Arial.ttf";  // for languages without fonts of their own
    static constexpr size_t MAX_TEXT_BYTES = 4096;            // a longer text is cut (with a warning) when read

    static LocalizationManager* _sharedInstance;

    // --- template data: the offered languages in the order of the language list, and their file codes
    std::vector<int32_t> _language;
    std::vector<std::string> _localCode;

    // --- the loaded language
    std::map<std::string, std::string, std::less<>> _scriptDictionary;
    std::string _currLightFont;  // font resource paths
    std::string _currRegularFont;
    int32_t _currLanguage = engine::SystemLanguage::None;  // until a table is loaded in a run with nothing stored

    // The first call builds the manager from its template and reads the stored language.
    static LocalizationManager* GetSharedInstance();
    void OnDestroy() override;

    // --- loading
    void LoadScript(int32_t language);

    // --- lookups (a missing id is logged; the string is then empty and a label is left as it was)
    std::string GetLocalizedString(std::string_view strId) const;
    void SetLabelLocalization(std::string_view strId, engine::Label* label, bool isRegular) const;
    void SetLabelLocalizationWithReplace(std::string_view strId, engine::Label* label, std::string_view oldValue,
                                         std::string_view newValue, bool isRegular) const;
    std::string GetCountryName(WorldManager::Country country) const;
    std::string GetDifficultyName(Enums::DifficultyState difficulty) const;
    std::string GetBuildingName(WorldManager::Country country, int32_t tier) const;
    int32_t GetLocalizedTextCount() const { return static_cast<int32_t>(_scriptDictionary.size()); }

    // --- languages (a language that is not offered answers for English)
    int32_t LanguageToLocalIndex(int32_t language) const;
    std::string LanguageToLocalCode(int32_t language) const;
    int32_t IndexToSystemLanguage(int32_t index) const;
    int32_t GetCurrentSystemLanguage() const { return _currLanguage; }
    const std::string& GetCurrentFont() const { return _currLightFont; }

private:
    bool ReadScript(const std::string& code);
    const std::string* FindEntry(std::string_view strId) const;
};
