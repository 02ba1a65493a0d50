#include "locale/localization_manager_prefab.h"

#include "engine/core/game_object.h"
#include "engine/services/system_language.h"
#include "locale/localization_manager.h"

using engine::SystemLanguage;

// The languages in the order of the language list, with their files and fonts.
engine::GameObject* LocalizationManagerPrefab::Build(engine::Transform* parent)
{
    engine::GameObject* object = engine::GameObject::Create("LocalizationManager", parent);
    auto* manager = object->AddComponent<LocalizationManager>();
    // The order of the language list's buttons; each file is "Language/BKMW_" + code.
    manager->_language = {
        SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese, SystemLanguage::ChineseSimplified,
        SystemLanguage::French,  SystemLanguage::German, SystemLanguage::Spanish,  SystemLanguage::Portuguese,
        SystemLanguage::Russian, SystemLanguage::Thai};
    manager->_localCode = {"en", "ko", "ja", "zh_CN", "fr", "de", "es", "pt", "ru", "th"};
    return object;
}
