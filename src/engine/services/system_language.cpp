#include "engine/services/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace engine {

namespace {
std::optional<int32_t>& Override()
{
    static std::optional<int32_t> language;
    return language;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// ISO 639 codes (with the old ones some systems still report) of the languages that have a number; Chinese is
// read apart, by its variant.
constexpr std::array<std::pair<std::string_view, int32_t>, 46> LANGUAGE_CODES = {{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

// Chinese is told apart by script or territory: "zh_CN", "zh_SG", "zh-Hans" are simplified, "zh_TW", "zh_HK",
// "zh_MO", "zh-Hant" traditional; a bare "zh" stays plain Chinese.
int32_t ChineseVariant(std::string_view rest)
{
    const std::string tag = Lower(rest.substr(0, rest.find_first_of(".@")));
    for (std::string_view simplified : {"cn", "sg", "hans"}) {
        if (tag.starts_with(simplified)) return SystemLanguage::ChineseSimplified;
    }
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"}) {
        if (tag.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}
}  // namespace

// The POSIX order of precedence; no locale at all means English.
int32_t SystemLanguage::Current()
{
    if (Override()) return *Override();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return FromLocale(value);
    }
    return English;
}

// Chinese needs its script or territory to tell simplified from traditional.
int32_t SystemLanguage::FromLocale(std::string_view locale)
{
    // language[_territory][.codeset][@modifier], or a BCP 47 tag such as "zh-Hant-TW".
    const size_t end = locale.find_first_of("_-.@");
    const std::string code = Lower(locale.substr(0, end));
    if (code == "zh") return end == std::string_view::npos ? Chinese : ChineseVariant(locale.substr(end + 1));
    const auto found = std::find_if(LANGUAGE_CODES.begin(), LANGUAGE_CODES.end(),
                                    [&](const auto& entry) { return entry.first == code; });
    return found == LANGUAGE_CODES.end() ? English : found->second;
}

void SystemLanguage::SetOverride(std::optional<int32_t> language) { Override() = language; }

}  // namespace engine
