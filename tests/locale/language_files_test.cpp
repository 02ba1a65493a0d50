// Checks of the language files in assets/Language: each one is read the way the localization manager reads it
// (the table is the element "text/BKMW", each child element is one entry: its name is the id, its inner text the
// string) and compared with the English file, which is the reference every language must match id for id and
// placeholder for placeholder. The id lists in tests/fixtures/locale name the ids the game's code and scenes ask for.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

#ifndef BRICKMERE_SOURCE_ASSETS
#error "BRICKMERE_SOURCE_ASSETS must name the source assets folder"
#endif
#ifndef BRICKMERE_FIXTURES
#define BRICKMERE_FIXTURES BRICKMERE_SOURCE_ASSETS "/../tests/fixtures"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kLanguageDir = fs::path(BRICKMERE_SOURCE_ASSETS) / "Language";
const fs::path kFixtureDir = fs::path(BRICKMERE_FIXTURES) / "locale";
constexpr const char* kFilePrefix = "BKMW_";
constexpr const char* kFileSuffix = ".xml";
constexpr const char* kPlaceholders = "*@#";

// The languages the localization manager offers, by file code; English is the fallback of every other language.
const std::vector<std::string> kOfferedCodes = {"en", "ko", "ja", "zh_CN", "fr", "de", "es", "pt", "ru", "th"};

struct Entry {
    std::string id;
    std::string text;
};

// One language file as the game sees it, plus what is wrong with its shape.
struct LanguageTable {
    bool parsed = false;
    std::string parseError;
    std::vector<Entry> entries;
    std::vector<std::string> strayNodes;   // children of the table that are not entry elements
    std::vector<std::string> markedUpIds;  // entries whose content is more than character data
};

fs::path LanguageFilePath(const std::string& code)
{
    return kLanguageDir / (std::string(kFilePrefix) + code + kFileSuffix);
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReadLines(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// The text content of a node and its descendants.
void AppendInnerText(const pugi::xml_node& node, std::string& out)
{
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendInnerText(child, out);
        }
    }
}

LanguageTable LoadTable(const std::string& code)
{
    LanguageTable table;
    pugi::xml_document doc;
    // parse_full keeps comments and processing instructions, so that they show up as stray nodes.
    const pugi::xml_parse_result result =
        doc.load_file(LanguageFilePath(code).c_str(), pugi::parse_full, pugi::encoding_utf8);
    if (!result) {
        table.parseError = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        return table;
    }
    const pugi::xml_node root = doc.document_element();
    const pugi::xml_node bkmw = doc.child("text").child("BKMW");
    if (std::string(root.name()) != "text" || !bkmw) {
        table.parseError = "no element at text/BKMW (document element is <" + std::string(root.name()) + ">)";
        return table;
    }
    table.parsed = true;
    for (const pugi::xml_node& node : bkmw.children()) {
        if (node.type() != pugi::node_element) {
            table.strayNodes.push_back("node of type " + std::to_string(node.type()) + ": " + node.value());
            continue;
        }
        Entry entry{node.name(), {}};
        AppendInnerText(node, entry.text);
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) {
                table.markedUpIds.push_back(entry.id);
                break;
            }
        }
        table.entries.push_back(std::move(entry));
    }
    return table;
}

std::map<std::string, std::string> ToMap(const LanguageTable& table)
{
    std::map<std::string, std::string> map;
    for (const Entry& entry : table.entries) map.emplace(entry.id, entry.text);
    return map;
}

const std::map<std::string, std::string>& EnglishTexts()
{
    static const std::map<std::string, std::string> english = ToMap(LoadTable("en"));
    return english;
}

std::vector<std::string> LanguageCodesOnDisk()
{
    std::vector<std::string> codes;
    std::error_code error;
    for (const fs::directory_entry& file : fs::directory_iterator(kLanguageDir, error)) {
        const std::string name = file.path().filename().string();
        const std::string prefix = kFilePrefix;
        const std::string suffix = kFileSuffix;
        if (name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix)) {
            codes.push_back(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()));
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::string Placeholders(const std::string& text)
{
    std::string found;
    for (const char c : text) {
        if (std::string_view(kPlaceholders).find(c) != std::string_view::npos) found += c;
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Join(const std::vector<std::string>& items)
{
    std::ostringstream out;
    for (const std::string& item : items) out << "\n  " << item;
    return out.str();
}

TEST(LanguageFiles, EveryOfferedLanguageHasAFile)
{
    const std::vector<std::string> onDisk = LanguageCodesOnDisk();
    for (const std::string& code : kOfferedCodes) {
        EXPECT_NE(std::find(onDisk.begin(), onDisk.end(), code), onDisk.end()) << LanguageFilePath(code);
    }
}

class LanguageFile : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        table_ = LoadTable(GetParam());
        ASSERT_TRUE(table_.parsed) << LanguageFilePath(GetParam()) << ": " << table_.parseError;
    }

    LanguageTable table_;
};

TEST_P(LanguageFile, IsStrictUtf8)
{
    const std::string bytes = ReadBytes(LanguageFilePath(GetParam()));
    const std::size_t bad = engine::Utf8::FirstInvalid(bytes);
    EXPECT_EQ(bad, std::string::npos) << "invalid UTF-8 at byte " << bad;
}

TEST_P(LanguageFile, EveryAmpersandStartsAReference)
{
    // pugixml keeps a bare "&" as text, but the file is then not well-formed XML and stricter readers reject it.
    const std::string bytes = ReadBytes(LanguageFilePath(GetParam()));
    std::vector<std::string> faults;
    for (std::size_t at = bytes.find('&'); at != std::string::npos; at = bytes.find('&', at + 1)) {
        const std::size_t end = bytes.find(';', at);
        const std::string name = end == std::string::npos ? std::string() : bytes.substr(at + 1, end - at - 1);
        bool valid = name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos";
        if (!valid && name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const std::string digits = name.substr(hex ? 2 : 1);
            valid = !digits.empty() && std::all_of(digits.begin(), digits.end(), [hex](char c) {
                const auto u = static_cast<unsigned char>(c);
                return (hex ? std::isxdigit(u) : std::isdigit(u)) != 0;
            });
        }
        if (!valid) faults.push_back("byte " + std::to_string(at) + ": " + bytes.substr(at, 12));
    }
    EXPECT_TRUE(faults.empty()) << "unescaped \"&\":" << Join(faults);
}

TEST_P(LanguageFile, TableHoldsOnlyPlainEntriesEachOnce)
{
    EXPECT_TRUE(table_.strayNodes.empty()) << "comments or loose text in text/BKMW:" << Join(table_.strayNodes);
    EXPECT_TRUE(table_.markedUpIds.empty()) << "entries with markup inside:" << Join(table_.markedUpIds);

    std::map<std::string, int> seen;
    for (const Entry& entry : table_.entries) ++seen[entry.id];
    std::vector<std::string> repeated;
    for (const auto& [id, count] : seen) {
        if (count > 1) repeated.push_back(id + " x" + std::to_string(count));
    }
    EXPECT_TRUE(repeated.empty()) << "ids that occur more than once:" << Join(repeated);
}

TEST_P(LanguageFile, TextsAreNonEmptyTrimmedAndFreeOfEscapes)
{
    // Nothing unescapes the strings: a "\n" would be shown as a backslash and a letter, and spaces or line breaks
    // around the text (say, from reformatting the file) would be shown too.
    const std::string whitespace = " \t\r\n";
    std::vector<std::string> faults;
    for (const Entry& entry : table_.entries) {
        if (entry.text.empty()) {
            faults.push_back(entry.id + ": empty");
        } else if (whitespace.find(entry.text.front()) != std::string::npos ||
                   whitespace.find(entry.text.back()) != std::string::npos) {
            faults.push_back(entry.id + ": leading or trailing whitespace");
        }
        if (entry.text.find('\\') != std::string::npos) faults.push_back(entry.id + ": backslash escape");
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

// A Latin word joined to the text after it (a key name with its Japanese or Korean particle, "Enterキー",
// "Enter나") is held together by a word joiner: no line may end between it and what follows. Where a space
// follows, a line may end there as anywhere between words.
TEST_P(LanguageFile, LatinWordsJoinedToTheirNeighboursNeverEndALine)
{
    const auto latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::vector<std::string> faults;
    for (const Entry& entry : table_.entries) {
        const std::string_view text = entry.text;
        for (const std::string_view word : engine::TextLayout::Words(text)) {
            const size_t end = static_cast<size_t>(word.data() - text.data()) + word.size();
            if (end < text.size() && latin(word.back()) && text[end] != ' ' && text[end] != '\n')
                faults.push_back(entry.id + ": breaks after \"" + std::string(word) + "\"");
        }
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST_P(LanguageFile, HasExactlyTheEnglishIds)
{
    const std::map<std::string, std::string>& english = EnglishTexts();
    ASSERT_FALSE(english.empty());
    const std::map<std::string, std::string> texts = ToMap(table_);
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    for (const auto& [id, text] : english) {
        if (!texts.contains(id)) missing.push_back(id);
    }
    for (const auto& [id, text] : texts) {
        if (!english.contains(id)) extra.push_back(id);
    }
    EXPECT_TRUE(missing.empty()) << "ids missing here:" << Join(missing);
    EXPECT_TRUE(extra.empty()) << "ids not in English:" << Join(extra);
}

TEST_P(LanguageFile, KeepsThePlaceholdersOfTheEnglishText)
{
    // Callers replace every "*", "@" and "#" of a string; a dropped or added one loses or duplicates a value.
    const std::map<std::string, std::string>& english = EnglishTexts();
    std::vector<std::string> faults;
    for (const Entry& entry : table_.entries) {
        const auto reference = english.find(entry.id);
        if (reference == english.end()) continue;
        const std::string expected = Placeholders(reference->second);
        const std::string actual = Placeholders(entry.text);
        if (expected != actual) {
            faults.push_back(entry.id + ": \"" + actual + "\" where English has \"" + expected + "\" (" + entry.text +
                             ")");
        }
    }
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST_P(LanguageFile, TextsThatCallersExtendEndInAWord)
{
    // The loading overlay appends zero to three dots to "Loading_Text"; the unlock caption appends " : " to
    // "Button_Unlock". Punctuation of their own would double up.
    const std::map<std::string, std::string> texts = ToMap(table_);
    for (const char* id : {"Loading_Text", "Button_Unlock"}) {
        const auto found = texts.find(id);
        if (found == texts.end()) continue;  // reported by HasExactlyTheEnglishIds
        const std::string& text = found->second;
        for (const std::string_view ending : {".", ":", "\u2026", "\uFF1A", "\u3002"}) {
            EXPECT_FALSE(text.ends_with(ending)) << id << " = \"" << text << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageFile, testing::ValuesIn(LanguageCodesOnDisk()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : info.param) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

// text_ids.txt lists the ids the game's code asks for; scene_text_ids.txt the ids of the scenes' static labels.
class TextIdList : public testing::TestWithParam<std::string> {};

TEST_P(TextIdList, IsSortedUniqueAndEveryIdIsInEnglish)
{
    const std::vector<std::string> ids = ReadLines(kFixtureDir / GetParam());
    ASSERT_FALSE(ids.empty()) << kFixtureDir / GetParam();
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()) << "repeated ids";

    std::vector<std::string> missing;
    for (const std::string& id : ids) {
        if (!EnglishTexts().contains(id)) missing.push_back(id);
    }
    EXPECT_TRUE(missing.empty()) << "ids missing from the English file:" << Join(missing);
}

INSTANTIATE_TEST_SUITE_P(Lists, TextIdList, testing::Values("text_ids.txt", "scene_text_ids.txt"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return std::string(info.param == "text_ids.txt" ? "Code" : "Scene");
                         });

TEST(TextIdRules, CodeListHoldsEveryIdBuiltByTheNamingRules)
{
    // Ids that code composes at run time rather than spells out: country names, difficulty names, mission titles
    // and texts by mission kind, and building names by country and tier (two digits, up to the highest tier a
    // block can reach in that country, its Master landmark tier).
    const std::vector<std::string> listed = ReadLines(kFixtureDir / "text_ids.txt");
    const std::set<std::string> ids(listed.begin(), listed.end());

    std::vector<std::string> composed = {"Main_Locked", "Difficulty_Beginner", "Difficulty_Expert",
                                         "Difficulty_Master"};
    for (int country = 0; country < 8; ++country) composed.push_back("Country_" + std::to_string(country));
    for (int kind = 0; kind <= 5; ++kind) {
        composed.push_back("Mission_Title0" + std::to_string(kind));
        composed.push_back("Mission_Content0" + std::to_string(kind));
    }
    const std::vector<std::pair<std::string, int>> buildingKeys = {
        {"Bdg_Eygpt_", 13}, {"Bdg_USA_", 14},   {"Bdg_China_", 15},  {"Bdg_UK_", 16},
        {"Bdg_India_", 16}, {"Bdg_Japan_", 16}, {"Bdg_France_", 16}, {"Bdg_Korea_", 16},
    };
    for (const auto& [key, highestTier] : buildingKeys) {
        for (int tier = 1; tier <= highestTier; ++tier) {
            composed.push_back(key + (tier < 10 ? "0" : "") + std::to_string(tier));
        }
    }

    std::vector<std::string> missing;
    for (const std::string& id : composed) {
        if (!ids.contains(id)) missing.push_back(id);
    }
    EXPECT_TRUE(missing.empty()) << "composed ids not listed:" << Join(missing);
}

}  // namespace
