#include "locale/localization_manager.h"

#include <optional>

#include <pugixml.hpp>

#include "data/utility.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/utf8.h"
#include "locale/game_text.h"
#include "locale/localization_manager_prefab.h"

using engine::Log;
using engine::SystemLanguage;

LocalizationManager* LocalizationManager::_sharedInstance = nullptr;

namespace {
constexpr const char* LANGUAGE_PATH_PREFIX = "Language/BKMW_";
constexpr const char* ENGLISH_CODE = "en";

struct LanguageFonts {
    const char* light;
    const char* regular;
};

// Chinese Simplified uses the SC faces of the Noto Sans CJK collections (see Fonts/FontFaces.json).
LanguageFonts FontsOf(int32_t language)
{
    switch (language) {
        case SystemLanguage::English:
        case SystemLanguage::French:
        case SystemLanguage::German:
        case SystemLanguage::Portuguese:
        case SystemLanguage::Russian:
        case SystemLanguage::Spanish:
        case SystemLanguage::Turkish:
            return {"Fonts/Roboto-Thin_0", "Fonts/Roboto-Regular_0"};
        case SystemLanguage::Japanese:
            return {"Fonts/NotoSansJP-Bold", "Fonts/NotoSansJP-Bold"};
        case SystemLanguage::Korean:
            return {"Fonts/NanumSquareL", "Fonts/NanumSquareR"};
        case SystemLanguage::Thai:
            return {"Fonts/NotoSansThai-Regular", "Fonts/NotoSansThai-Regular"};
        case SystemLanguage::ChineseSimplified:
            return {"Fonts/NotoSansSC-Regular", "Fonts/NotoSansSC-Bold"};
        default:
            return {LocalizationManager::BUILTIN_FONT, LocalizationManager::BUILTIN_FONT};
    }
}

// The text content of an entry and everything inside it, references already resolved by the parser. Walked
// without recursion: a file may nest elements deeper than the stack reaches.
void AppendInnerText(const pugi::xml_node& entry, std::string& out)
{
    for (pugi::xml_node node = entry.first_child(); node;) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) out += node.value();
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != entry && !node.next_sibling()) node = node.parent();
        if (node == entry) break;
        node = node.next_sibling();
    }
}

// Texts that had to be mended while a file was read, reported once per file and kind.
struct Mended {
    size_t count = 0;
    std::string firstId;

    void Add(std::string_view id)
    {
        if (count++ == 0) firstId = id;
    }
    void Report(const std::string& path, const std::string& fault, const std::string& remedy) const
    {
        if (count == 0) return;
        Log::Warning("Language file " + path + ": " + std::to_string(count) + (count == 1 ? " text " : " texts ") +
                     fault + " (first: " + firstId + "): " + remedy);
    }
};

std::string_view LocalName(std::string_view name)
{
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Reads one language file into table; returns what is wrong with it, or nothing when it was read.
std::optional<std::string> ReadLanguageFile(const std::string& path,
                                            std::map<std::string, std::string, std::less<>>& table)
{
    std::string fault;
    const std::optional<std::string> text = engine::Resources::LoadText(path, &fault);
    if (!text) return fault;
    pugi::xml_document document;
    // Whitespace-only text is kept: spaces and line breaks inside an entry belong to its string.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        return "is not well-formed XML (" + std::string(parsed.description()) + " at byte " +
               std::to_string(parsed.offset) + ")";
    }
    const pugi::xml_node entries = document.first_element_by_path("text/BKMW");
    if (!entries) return "has no text/BKMW table";
    Mended broken, cut;
    for (const pugi::xml_node& entry : entries.children()) {
        if (entry.type() != pugi::node_element) continue;  // layout whitespace between entries
        std::string value;
        AppendInnerText(entry, value);
        // The parser passes bytes through as they are: broken UTF-8 would reach labels and every JSON writer.
        std::string id(LocalName(entry.name()));
        if (!engine::Utf8::IsValid(id) || !engine::Utf8::IsValid(value)) {
            id = engine::Utf8::Sanitize(id);
            value = engine::Utf8::Sanitize(value);
            broken.Add(id);
        }
        // Every label shapes and measures its whole text, each frame it is fitted: keep that bounded.
        if (value.size() > LocalizationManager::MAX_TEXT_BYTES) {
            value.resize(engine::Utf8::Truncate(value, LocalizationManager::MAX_TEXT_BYTES).size());
            cut.Add(id);
        }
        if (!table.emplace(id, std::move(value)).second) {
            Log::Warning("Language file " + path + " repeats the id " + id + ": the first text is kept");
        }
    }
    const std::string limit = std::to_string(LocalizationManager::MAX_TEXT_BYTES) + " bytes";
    broken.Report(path, "with invalid UTF-8", "broken bytes read as U+FFFD");
    cut.Report(path, "longer than " + limit, "cut to " + limit);
    if (table.empty()) return "has no entries";
    return std::nullopt;
}
}  // namespace

// Made on first use from its prefab; the stored language, if any, wins over the system's.
LocalizationManager* LocalizationManager::GetSharedInstance()
{
    if (_sharedInstance) return _sharedInstance;
    engine::GameObject* object = engine::Instantiate(&LocalizationManagerPrefab::Build);
    engine::GameObject::DontDestroyOnLoad(object);
    _sharedInstance = object->GetComponent<LocalizationManager>();
    const int32_t stored = engine::PlayerPrefs::GetInt(LOCALIZATION_INDEX_KEY, NO_STORED_LANGUAGE);
    _sharedInstance->_currLanguage = stored == NO_STORED_LANGUAGE ? SystemLanguage::None : stored;
    return _sharedInstance;
}

void LocalizationManager::OnDestroy()
{
    if (_sharedInstance == this) _sharedInstance = nullptr;
}

// --- loading

// The choice is stored as asked for, even when the table and fonts fall back; a language that is not offered
// reads the English file through LanguageToLocalCode.
void LocalizationManager::LoadScript(int32_t language)
{
    _scriptDictionary.clear();
    engine::PlayerPrefs::SetInt(LOCALIZATION_INDEX_KEY, language);
    _currLanguage = language;
    const LanguageFonts fonts = FontsOf(language);
    _currLightFont = fonts.light;
    _currRegularFont = fonts.regular;
    const std::string code = LanguageToLocalCode(language);
    Log::Info(code);
    if (ReadScript(code) || code == ENGLISH_CODE) return;
    // English in the built-in font reads on every device, whatever the language's own fonts cover.
    _currLightFont = BUILTIN_FONT;
    _currRegularFont = BUILTIN_FONT;
    ReadScript(ENGLISH_CODE);
}

// A language file that fails leaves the table as it was: the caller falls back to English.
bool LocalizationManager::ReadScript(const std::string& code)
{
    const std::string path = LANGUAGE_PATH_PREFIX + code;
    std::map<std::string, std::string, std::less<>> table;
    const std::optional<std::string> fault = ReadLanguageFile(path, table);
    if (fault) {
        Log::Error("Language file " + path + " " + *fault + (code == ENGLISH_CODE ? ": no texts" : ": using English"));
        return false;
    }
    _scriptDictionary = std::move(table);
    return true;
}

// --- lookups

const std::string* LocalizationManager::FindEntry(std::string_view strId) const
{
    const auto found = _scriptDictionary.find(strId);
    return found == _scriptDictionary.end() ? nullptr : &found->second;
}

// A missing id is logged and shows as empty, never as the raw id.
std::string LocalizationManager::GetLocalizedString(std::string_view strId) const
{
    if (const std::string* text = FindEntry(strId)) return *text;
    Log::Error("ID does not exist. : " + std::string(strId));
    return {};
}

void LocalizationManager::SetLabelLocalization(std::string_view strId, engine::Label* label, bool isRegular) const
{
    SetLabelLocalizationWithReplace(strId, label, {}, {}, isRegular);
}

// Sets the text and the language's font together, so a label never shows one language in another's font.
void LocalizationManager::SetLabelLocalizationWithReplace(std::string_view strId, engine::Label* label,
                                                          std::string_view oldValue, std::string_view newValue,
                                                          bool isRegular) const
{
    if (!label) {
        Log::Error("SetLabelLocalization has no label for " + std::string(strId));
        return;
    }
    const std::string* text = FindEntry(strId);
    if (!text) {
        Log::Error("ID does not exist : " + std::string(strId) + " " + label->gameObject()->name());
        return;
    }
    label->text = Utility::ReplaceAll(*text, oldValue, newValue);
    label->font = isRegular ? _currRegularFont : _currLightFont;
}

std::string LocalizationManager::GetCountryName(WorldManager::Country country) const
{
    return GetLocalizedString("Country_" + std::to_string(static_cast<int32_t>(country)));
}

std::string LocalizationManager::GetDifficultyName(Enums::DifficultyState difficulty) const
{
    switch (difficulty) {
        case Enums::DifficultyState::Expert:
            return GetLocalizedString("Difficulty_Expert");
        case Enums::DifficultyState::Master:
            return GetLocalizedString("Difficulty_Master");
        default:
            return GetLocalizedString("Difficulty_Beginner");
    }
}

// Building names are keyed per country and two-digit tier.
std::string LocalizationManager::GetBuildingName(WorldManager::Country country, int32_t tier) const
{
    const auto index = static_cast<size_t>(country);
    if (index >= GameText::_buildingKey.size()) {
        Log::Error("No building names for country " + std::to_string(static_cast<int32_t>(country)));
        return {};
    }
    return GetLocalizedString(GameText::_buildingKey[index] + Utility::GetLeadingZerosNumber(tier));
}

// --- languages

int32_t LocalizationManager::LanguageToLocalIndex(int32_t language) const
{
    for (int32_t wanted : {language, static_cast<int32_t>(SystemLanguage::English)}) {
        for (size_t i = 0; i < _language.size(); ++i) {
            if (_language[i] == wanted) return static_cast<int32_t>(i);
        }
    }
    return 0;
}

std::string LocalizationManager::LanguageToLocalCode(int32_t language) const
{
    const auto index = static_cast<size_t>(LanguageToLocalIndex(language));
    return index < _localCode.size() ? _localCode[index] : ENGLISH_CODE;
}

int32_t LocalizationManager::IndexToSystemLanguage(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _language.size()) return SystemLanguage::English;
    return _language[static_cast<size_t>(index)];
}
