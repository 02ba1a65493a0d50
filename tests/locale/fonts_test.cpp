// The fonts the languages ask for are in the build's asset folder, and every font collection (.ttc) is listed in
// Fonts/FontFaces.json with the face of the right script.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "locale/locale_fixture.h"

using engine::Resources;

namespace {
// Big-endian reads at absolute offsets of a font file.
class FontFile {
public:
    explicit FontFile(const std::string& path) : _in(path, std::ios::binary) {}

    uint32_t U32(uint32_t at) { return Read(at, 4); }
    uint32_t U16(uint32_t at) { return Read(at, 2); }
    std::string Tag(uint32_t at)
    {
        std::string tag(4, '\0');
        _in.seekg(at);
        _in.read(tag.data(), 4);
        return tag;
    }

    // Name id 1 (the family) of one face of a collection, from its Windows-platform UTF-16 record (ASCII part).
    std::string FamilyOfFace(uint32_t face)
    {
        if (Tag(0) != "ttcf" || face >= U32(8)) return {};
        const uint32_t font = U32(12 + 4 * face);
        const uint32_t tables = U16(font + 4);
        for (uint32_t t = 0; t < tables; ++t) {
            const uint32_t record = font + 12 + 16 * t;
            if (Tag(record) != "name") continue;
            const uint32_t name = U32(record + 8);
            const uint32_t count = U16(name + 2), strings = name + U16(name + 4);
            for (uint32_t n = 0; n < count; ++n) {
                const uint32_t entry = name + 6 + 12 * n;
                if (U16(entry) != 3 || U16(entry + 6) != 1) continue;
                std::string family;
                const uint32_t length = U16(entry + 8), offset = U16(entry + 10);
                for (uint32_t i = 0; i + 1 < length; i += 2) family += static_cast<char>(U16(strings + offset + i));
                return family;
            }
        }
        return {};
    }

    // usWeightClass of the OS/2 table of a single-face font file (400 regular, 700 bold); 0 when absent.
    uint32_t WeightClass()
    {
        const uint32_t tables = U16(4);
        for (uint32_t t = 0; t < tables; ++t) {
            const uint32_t record = 12 + 16 * t;
            if (Tag(record) == "OS/2") return U16(U32(record + 8) + 4);
        }
        return 0;
    }

private:
    uint32_t Read(uint32_t at, int bytes)
    {
        unsigned char buffer[4] = {};
        _in.seekg(at);
        _in.read(reinterpret_cast<char*>(buffer), bytes);
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = (value << 8) | buffer[i];
        return value;
    }

    std::ifstream _in;
};

class LanguageFonts : public LocaleTest {};

TEST_F(LanguageFonts, EveryFontALanguageCanGetIsInTheAssets)
{
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    std::set<std::string> fonts;
    for (int32_t language = 0; language <= engine::SystemLanguage::None; ++language) {
        manager->LoadScript(language);
        fonts.insert(manager->_currLightFont);
        fonts.insert(manager->_currRegularFont);
    }
    EXPECT_EQ(fonts.size(), 9u);

    const auto faces = nlohmann::json::parse(Resources::LoadText("Fonts/FontFaces").value_or("{}"), nullptr, false);
    ASSERT_TRUE(faces.is_object()) << "Fonts/FontFaces.json";
    // The collection faces: 0 Japanese, 1 Korean, 2 Simplified Chinese, 3 Traditional Chinese.
    const std::map<std::string, std::string> scripts = {{"Fonts/NotoSansJP-Bold", "CJK JP"},
                                                        {"Fonts/NotoSansSC-Regular", "CJK SC"},
                                                        {"Fonts/NotoSansSC-Bold", "CJK SC"}};
    for (const std::string& font : fonts) {
        // The built-in font is named with its extension, the others without.
        const std::optional<std::string> file = Resources::Locate(font, {".ttf", ".ttc", ".otf", ""});
        ASSERT_TRUE(file) << font << " is not in " << Resources::Root();
        if (!file->ends_with(".ttc")) continue;
        ASSERT_TRUE(faces.contains(font)) << font << " has no face in Fonts/FontFaces.json";
        ASSERT_TRUE(scripts.contains(font)) << font;
        const std::string family = FontFile(*file).FamilyOfFace(faces[font].get<uint32_t>());
        EXPECT_NE(family.find(scripts.at(font)), std::string::npos) << font << ": face family \"" << family << "\"";
    }
}

}  // namespace

// The regular font of these languages is a regular face, not a bold one: Thai reads as the Latin and Cyrillic texts
// beside it do.
TEST_F(LanguageFonts, TheRegularFontIsARegularFace)
{
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    for (const int32_t language :
         {engine::SystemLanguage::English, engine::SystemLanguage::German, engine::SystemLanguage::Russian,
          engine::SystemLanguage::Thai, engine::SystemLanguage::Korean, engine::SystemLanguage::Italian}) {
        manager->LoadScript(language);
        for (const std::string& font : {manager->_currRegularFont, manager->_currLightFont}) {
            const std::optional<std::string> file = Resources::Locate(font, {".ttf", ""});
            ASSERT_TRUE(file) << font;
            const uint32_t weight = FontFile(*file).WeightClass();
            EXPECT_GE(weight, 100u) << language << " " << font;
            EXPECT_LE(weight, 400u) << language << " " << font << " is heavier than a regular face";
        }
    }
}
