#pragma once
// The device's system language as a language number (English 10, Korean 23, Chinese Simplified 40 ...), read
// from the POSIX locale variables. Tests and the command line can pin it with an override.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class SystemLanguage {
public:
    // The language numbers; the game stores and compares these values, never renumber.
    enum Language : int32_t {
        Afrikaans = 0,
        Arabic = 1,
        Basque = 2,
        Belarusian = 3,
        Bulgarian = 4,
        Catalan = 5,
        Chinese = 6,
        Czech = 7,
        Danish = 8,
        Dutch = 9,
        English = 10,
        Estonian = 11,
        Faroese = 12,
        Finnish = 13,
        French = 14,
        German = 15,
        Greek = 16,
        Hebrew = 17,
        Hungarian = 18,
        Icelandic = 19,
        Indonesian = 20,
        Italian = 21,
        Japanese = 22,
        Korean = 23,
        Latvian = 24,
        Lithuanian = 25,
        Norwegian = 26,
        Polish = 27,
        Portuguese = 28,
        Romanian = 29,
        Russian = 30,
        SerboCroatian = 31,
        Slovak = 32,
        Slovenian = 33,
        Spanish = 34,
        Swedish = 35,
        Thai = 36,
        Turkish = 37,
        Ukrainian = 38,
        Vietnamese = 39,
        ChineseSimplified = 40,
        ChineseTraditional = 41,
        None = 42
    };

    // The override when set, else the first of LC_ALL, LC_MESSAGES, LANG that is set and not empty.
    static int32_t Current();
    // "ko_KR.UTF-8" -> Korean, "zh_TW" -> ChineseTraditional; "C", "POSIX", empty or unknown -> English.
    static int32_t FromLocale(std::string_view locale);

    static void SetOverride(std::optional<int32_t> language);
};

}  // namespace engine
