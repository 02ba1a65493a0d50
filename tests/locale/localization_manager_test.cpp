/*
 * Checks how LocalizationManager picks a language file and its fonts, parses the file into a table
 * of ids and texts, and answers lookups from that table. The start-up and English-table tests read
 * the build's real language files through StartUp, while the others write small files into a
 * scratch folder first and then call LoadScript themselves. Each load replaces the manager's
 * table, fonts and stored language, so the checks depend on which load ran last. Expected failures
 * are read from the captured log, where an Error line marks a lost text or file and a Warning
 * marks a repaired one.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/world_constans.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/label.h"
#include "locale/game_text.h"
#include "locale/locale_fixture.h"

using engine::Log;
using engine::PlayerPrefs;
using engine::SystemLanguage;
using Country = WorldManager::Country;
using Difficulty = Enums::DifficultyState;

namespace {
constexpr const char* SMALL_ENGLISH = "<text><BKMW><Button_Ok>OK</Button_Ok></BKMW></text>";

// The default of -1 tells "nothing stored" apart from the language numbers the tests expect.
int32_t StoredLanguage() { return PlayerPrefs::GetInt(LocalizationManager::LOCALIZATION_INDEX_KEY, -1); }

// --- start-up: which table and fonts load, and what is stored

struct StartCase {
    const char* name;
    int32_t stored;  // -1: nothing stored
    int32_t device;
    // Differs from the file's language when the device language is not offered: Italian stays
    // Italian here although "en" is read.
    int32_t language;   // the current language afterwards, also what is stored
    const char* code;   // the file read, as logged
    const char* korea;  // "Country_7" in the table that loaded
    const char* lightFont;
    const char* regularFont;
    int32_t listIndex;  // the button the language list marks
};

// GoogleTest finds this by argument lookup and prints the case name instead of the struct's raw
// bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartUpChoice : public LocaleTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUpChoice, LoadsTheTableAndFontsOfTheStoredOrDeviceLanguage)
{
    const StartCase& c = GetParam();
    // The key is spelled out here but read back through the constant in StoredLanguage, so
    // renaming the stored key, which would lose players' choices, fails the test.
    if (c.stored != -1) PlayerPrefs::SetInt("LocalizationIndex", c.stored);
    LocalizationManager& manager = StartUp(c.device);

    EXPECT_EQ(manager.GetCurrentSystemLanguage(), c.language);
    EXPECT_EQ(StoredLanguage(), c.language);
    // The whole line must equal the code, so a longer message that merely contains "en" does not
    // count.
    EXPECT_TRUE(LoggedLine(Log::Level::Info, c.code));
    EXPECT_EQ(manager.GetLocalizedString("Country_7"), c.korea);
    EXPECT_EQ(manager._currLightFont, c.lightFont);
    EXPECT_EQ(manager._currRegularFont, c.regularFont);
    EXPECT_EQ(manager.GetCurrentFont(), c.lightFont);
    EXPECT_EQ(manager.LanguageToLocalIndex(c.language), c.listIndex);
    EXPECT_FALSE(AnyErrors());
    // As complete as the English table.
    const int32_t count = manager.GetLocalizedTextCount();
    // Comes last because it replaces the table, fonts and stored language checked above; the first
    // count must be taken before it.
    manager.LoadScript(SystemLanguage::English);
    EXPECT_EQ(count, manager.GetLocalizedTextCount());
}

// Example of a stored 99: it is not None, so StartUp passes 99 on instead of the Korean device
// language. No file matches, so "en" is read with the built-in font, the list marks button 0, and
// 99 stays stored. A stored None instead lets the German device language through.
INSTANTIATE_TEST_SUITE_P(
    Languages, StartUpChoice,
    ::testing::Values(
        StartCase{"FirstRunOnKorean", -1, SystemLanguage::Korean, SystemLanguage::Korean, "ko", "한국",
                  "Fonts/NanumSquareL", "Fonts/NanumSquareR", 1},
        StartCase{"StoredFrenchWinsOverKoreanDevice", SystemLanguage::French, SystemLanguage::Korean,
                  SystemLanguage::French, "fr", "Corée", "Fonts/Roboto-Thin_0", "Fonts/Roboto-Regular_0", 4},
        StartCase{"Japanese", -1, SystemLanguage::Japanese, SystemLanguage::Japanese, "ja", "韓国",
                  "Fonts/NotoSansJP-Bold", "Fonts/NotoSansJP-Bold", 2},
        StartCase{"ChineseSimplified", -1, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified,
                  "zh_CN", "韩国", "Fonts/NotoSansSC-Regular", "Fonts/NotoSansSC-Bold", 3},
        StartCase{"Thai", -1, SystemLanguage::Thai, SystemLanguage::Thai, "th", "เกาหลี", "Fonts/NotoSansThai-Regular",
                  "Fonts/NotoSansThai-Regular", 9},  // the regular face, as the other languages' texts
        // Not offered: the English table; the fonts of the language's own row, else the built-in font.
        StartCase{"ItalianDeviceNotOffered", -1, SystemLanguage::Italian, SystemLanguage::Italian, "en", "Korea",
                  "Arial.ttf", "Arial.ttf", 0},
        StartCase{"TurkishDeviceNotOffered", -1, SystemLanguage::Turkish, SystemLanguage::Turkish, "en", "Korea",
                  "Fonts/Roboto-Thin_0", "Fonts/Roboto-Regular_0", 0},
        StartCase{"StoredNumberOutOfRangeIsKept", 99, SystemLanguage::Korean, 99, "en", "Korea", "Arial.ttf",
                  "Arial.ttf", 0},
        StartCase{"StoredNoneMeansNotChosen", SystemLanguage::None, SystemLanguage::German, SystemLanguage::German,
                  "de", "Korea", "Fonts/Roboto-Thin_0", "Fonts/Roboto-Regular_0", 5}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Nothing calls LoadScript here, so the manager must report None and an empty table until a
// language is loaded.
TEST_F(LocaleTest, ManagerIsOnePersistentObjectWithEnglishOffered)
{
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    EXPECT_EQ(LocalizationManager::GetSharedInstance(), manager);
    EXPECT_EQ(manager->GetCurrentSystemLanguage(), SystemLanguage::None);
    EXPECT_EQ(manager->GetLocalizedTextCount(), 0);
    EXPECT_EQ(manager->gameObject()->sceneId(), engine::Engine::PERSISTENT_SCENE);
    // An assertion that stops the test, because the two lists are parallel and the lines below
    // index one with positions from the other.
    ASSERT_EQ(manager->_language.size(), manager->_localCode.size());
    EXPECT_EQ(manager->_localCode[static_cast<size_t>(manager->LanguageToLocalIndex(SystemLanguage::English))], "en");
    // The round trip must hold at each position. A language listed twice would fail, since its one
    // returned index cannot match both positions.
    for (size_t i = 0; i < manager->_language.size(); ++i) {
        EXPECT_EQ(manager->IndexToSystemLanguage(static_cast<int32_t>(i)), manager->_language[i]);
        EXPECT_EQ(manager->LanguageToLocalIndex(manager->_language[i]), static_cast<int32_t>(i));
    }
}

// --- broken language files

struct BrokenCase {
    const char* name;
    const char* korean;  // nullptr: no file at all
    // The words that follow "Language file Language/BKMW_ko " in the error line.
    const char* fault;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenLanguageFile : public LocaleTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLanguageFile, FallsBackToEnglishInTheBuiltInFontWithAnError)
{
    // The fallback needs a readable English file in the same scratch folder; its single entry is
    // what the count of 1 below refers to.
    WriteLanguageFile("en", SMALL_ENGLISH);
    if (GetParam().korean) WriteLanguageFile("ko", GetParam().korean);
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    manager->LoadScript(SystemLanguage::Korean);

    EXPECT_TRUE(Logged(Log::Level::Error, std::string("Language file Language/BKMW_ko ") + GetParam().fault));
    EXPECT_TRUE(Logged(Log::Level::Error, "using English"));
    EXPECT_EQ(manager->GetLocalizedTextCount(), 1);
    EXPECT_EQ(manager->GetLocalizedString("Button_Ok"), "OK");
    // Korean has its own fonts, but they are not used for the English fallback. A language that is
    // merely not offered keeps its row's fonts instead, as the Turkish start-up case shows.
    EXPECT_EQ(manager->_currLightFont, "Arial.ttf");
    EXPECT_EQ(manager->_currRegularFont, "Arial.ttf");
    // The choice itself is kept: a fixed file is read on the next start.
    EXPECT_EQ(manager->GetCurrentSystemLanguage(), SystemLanguage::Korean);
    EXPECT_EQ(StoredLanguage(), SystemLanguage::Korean);
}

// The cases follow the stages of a load: finding the file, parsing it, finding BKMW directly under
// a text root, and finding at least one entry. EmptyTable passes the first three, because its
// table holds only a line break and no element.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenLanguageFile,
    ::testing::Values(
        BrokenCase{"Missing", nullptr, "is missing"},
        BrokenCase{"Unclosed", "<text><BKMW><Button_Ok>x</BKMW></text>", "is not well-formed XML"},
        BrokenCase{"Truncated", "<text><BKMW><Button_Ok>확인</Button_Ok><Button_N", "is not well-formed XML"},
        BrokenCase{"NotXml", "\x01\x02 plain text", "is not well-formed XML"},
        BrokenCase{"WrongRoot", "<BKMW><Button_Ok>x</Button_Ok></BKMW>", "has no text/BKMW table"},
        BrokenCase{"NoTable", "<text><Other><Button_Ok>x</Button_Ok></Other></text>", "has no text/BKMW table"},
        BrokenCase{"EmptyTable", "<text><BKMW>\n</BKMW></text>", "has no entries"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Italian is not offered, so the English file is read directly and there is no further file to
// fall back on. Lookups must still return empty strings.
TEST_F(LocaleTest, BrokenEnglishLeavesAnEmptyTableThatAnswersEveryLookup)
{
    WriteLanguageFile("en", "<text><BKMW>");
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    manager->LoadScript(SystemLanguage::Italian);

    EXPECT_TRUE(Logged(Log::Level::Error, "Language file Language/BKMW_en is not well-formed XML"));
    EXPECT_TRUE(Logged(Log::Level::Error, "no texts"));
    EXPECT_EQ(manager->GetLocalizedTextCount(), 0);
    EXPECT_EQ(manager->GetLocalizedString("Button_Ok"), "");
    EXPECT_EQ(manager->GetBuildingName(Country::Korea, 7), "");
    EXPECT_EQ(manager->GetCountryName(Country::Egypt), "");
}

// --- reading entries

TEST_F(LocaleTest, EntriesAreTheInnerTextOfEachElementAndTheFirstOfARepeatedIdWins)
{
    WriteLanguageFile("en",
                      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                      "<text>\n  <BKMW>\n"
                      "    <References>Rock &amp; Roll &lt;3 &#xD55C;&#44544;</References>\n"
                      "    <Lines>first line\nsecond  line</Lines>\n"
                      "    <Blank>  </Blank>\n"
                      "    <Cdata><![CDATA[<b>*</b>]]></Cdata>\n"
                      "    <Nested>a<i>b<u>c</u></i>d</Nested>\n"
                      "    <Repeated>first</Repeated>\n"
                      "    <Repeated>second</Repeated>\n"
                      "  </BKMW>\n</text>\n");
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    manager->LoadScript(SystemLanguage::English);

    // Seven elements give six entries, because the second Repeated is dropped with a warning.
    EXPECT_EQ(manager->GetLocalizedTextCount(), 6);
    // The hexadecimal reference D55C and the decimal 44544 are the two Korean syllables, so both
    // number forms are decoded along with the named entities.
    EXPECT_EQ(manager->GetLocalizedString("References"), "Rock & Roll <3 한글");
    EXPECT_EQ(manager->GetLocalizedString("Lines"), "first line\nsecond  line");
    // Text made only of blanks is kept as it is, neither trimmed nor treated as missing.
    EXPECT_EQ(manager->GetLocalizedString("Blank"), "  ");
    // Markup inside CDATA is literal text and keeps its tags, unlike the real child elements of
    // Nested, whose tags vanish while their text joins in document order: a, b, c, d.
    EXPECT_EQ(manager->GetLocalizedString("Cdata"), "<b>*</b>");
    EXPECT_EQ(manager->GetLocalizedString("Nested"), "abcd");
    EXPECT_EQ(manager->GetLocalizedString("Repeated"), "first");
    EXPECT_TRUE(Logged(Log::Level::Warning, "repeats the id Repeated"));
    EXPECT_FALSE(AnyErrors());
}

// --- files from outside: broken bytes, huge texts, deep nesting

TEST_F(LocaleTest, BrokenUtf8IsReadAsReplacementCharactersWithOneWarningNamingTheFile)
{
    // Three entries hold invalid bytes: a stray FF, a three-byte character cut after two bytes,
    // and an E9 in an element name. Fine holds a genuine U+FFFD, which is valid UTF-8 and must not
    // be counted.
    WriteLanguageFile("en",
                      "<text><BKMW><Button_Ok>OK\xFF</Button_Ok><Cut>\xE0\xB8</Cut><Caf\xE9>x</Caf\xE9>"
                      "<Fine>\xEF\xBF\xBD \xED\x95\x9C</Fine></BKMW></text>");
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    manager->LoadScript(SystemLanguage::English);

    EXPECT_EQ(manager->GetLocalizedTextCount(), 4);
    EXPECT_EQ(manager->GetLocalizedString("Button_Ok"), "OK\xEF\xBF\xBD");
    // One replacement per broken byte, so the two bytes of the cut character become two U+FFFD.
    EXPECT_EQ(manager->GetLocalizedString("Cut"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // The id is repaired like the text, so the entry is found under its repaired name only.
    EXPECT_EQ(manager->GetLocalizedString("Caf\xEF\xBF\xBD"), "x");
    EXPECT_EQ(manager->GetLocalizedString("Fine"), "\xEF\xBF\xBD 한");
    // One line covers the whole file and names the first affected id, so a badly broken file
    // cannot flood the log.
    EXPECT_TRUE(LoggedLine(Log::Level::Warning,
                           "Language file Language/BKMW_en: 3 texts with invalid UTF-8 "
                           "(first: Button_Ok): broken bytes read as U+FFFD"));
    EXPECT_FALSE(AnyErrors());
}

TEST_F(LocaleTest, TextsLongerThanTheCapAreCutWholeCharactersFirst)
{
    const size_t cap = LocalizationManager::MAX_TEXT_BYTES;
    // With the cap at 4096 the loop stops at 1366 characters, 4098 bytes, just past the cap.
    std::string korean;
    while (korean.size() <= cap) korean += "한";  // three bytes each: the cap falls inside one
    // 2 MiB, far above the cap but still small enough for the file to be read.
    const std::string huge(2u << 20, 'w');
    WriteLanguageFile("en", "<text><BKMW><AtCap>" + std::string(cap, 'a') + "</AtCap><OverCap>" +
                                std::string(cap + 1, 'b') + "</OverCap><Korean>" + korean + "</Korean><Huge>" + huge +
                                "</Huge></BKMW></text>");
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    manager->LoadScript(SystemLanguage::English);

    EXPECT_EQ(manager->GetLocalizedString("AtCap"), std::string(cap, 'a'));
    EXPECT_EQ(manager->GetLocalizedString("OverCap"), std::string(cap, 'b'));
    // 4096 / 3 * 3 is 4095: the cut drops back one byte to end after 1365 whole characters instead
    // of splitting the next.
    EXPECT_EQ(manager->GetLocalizedString("Korean"), korean.substr(0, cap / 3 * 3));
    EXPECT_EQ(manager->GetLocalizedString("Huge"), huge.substr(0, cap));
    // AtCap is exactly as long as the cap and is not counted, which leaves three, with OverCap the
    // first in file order.
    EXPECT_TRUE(LoggedLine(Log::Level::Warning,
                           "Language file Language/BKMW_en: 3 texts longer than 4096 bytes "
                           "(first: OverCap): cut to 4096 bytes"));
    EXPECT_FALSE(AnyErrors());
}

// A parser or text collector that recursed once per element would risk overflowing the call stack
// at 100,000 levels.
TEST_F(LocaleTest, ElementsNestedFarDeeperThanTheStackAreRead)
{
    constexpr int DEPTH = 100000;
    std::string deep;
    for (int i = 0; i < DEPTH; ++i) deep += "<i>";
    deep += "x";
    // The y goes in after 50,000 closing tags, so the expected "axyz" also proves that text
    // following a child is collected halfway back up.
    for (int i = 0; i < DEPTH; ++i) deep += i == DEPTH / 2 ? "y</i>" : "</i>";
    WriteLanguageFile("en", "<text><BKMW><Deep>a" + deep + "z</Deep><Button_Ok>OK</Button_Ok></BKMW></text>");
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    manager->LoadScript(SystemLanguage::English);

    EXPECT_EQ(manager->GetLocalizedString("Deep"), "axyz");
    EXPECT_EQ(manager->GetLocalizedString("Button_Ok"), "OK");
    EXPECT_FALSE(AnyErrors());
}

TEST_F(LocaleTest, AFileLargerThanAnyResourceIsNotReadAndEnglishIsUsed)
{
    WriteLanguageFile("en", SMALL_ENGLISH);
    // The blanks alone fill the limit, so the tags around them push the file over it.
    WriteLanguageFile("ko", "<text><BKMW><Button_Ok>" + std::string(engine::Resources::MAX_TEXT_BYTES, ' ') +
                                "</Button_Ok></BKMW></text>");
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    manager->LoadScript(SystemLanguage::Korean);

    EXPECT_TRUE(Logged(Log::Level::Error, "Language file Language/BKMW_ko is larger than 16 MiB: using English"));
    EXPECT_EQ(manager->GetLocalizedString("Button_Ok"), "OK");
}

// Only_En is missing from the Korean file. Merging into the old table would leave two entries and
// still answer "en" for it.
TEST_F(LocaleTest, LoadingAnotherLanguageReplacesTheWholeTable)
{
    WriteLanguageFile("en", "<text><BKMW><Only_En>en</Only_En><Both>en</Both></BKMW></text>");
    WriteLanguageFile("ko", "<text><BKMW><Both>ko</Both></BKMW></text>");
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    manager->LoadScript(SystemLanguage::English);
    manager->LoadScript(SystemLanguage::Korean);

    EXPECT_EQ(manager->GetLocalizedTextCount(), 1);
    EXPECT_EQ(manager->GetLocalizedString("Both"), "ko");
    EXPECT_EQ(manager->GetLocalizedString("Only_En"), "");
}

// --- lookups and labels

class Lookups : public LocaleTest {
protected:
    // The base SetUp must run first: it points resources at the build's assets, and would undo the
    // switch to the scratch folder made by WriteLanguageFile.
    void SetUp() override
    {
        LocaleTest::SetUp();
        WriteLanguageFile("en", "<text><BKMW><Title>Hello</Title><Stars>* and *</Stars></BKMW></text>");
        WriteLanguageFile("ko", "<text><BKMW><Title>안녕</Title></BKMW></text>");
        _manager = LocalizationManager::GetSharedInstance();
        _manager->LoadScript(SystemLanguage::Korean);
        _label = engine::GameObject::Create("TitleLabel")->AddComponent<engine::Label>();
        // Marker values that no language file or font row supplies, so a test can tell an
        // untouched label from a filled one.
        _label->text = "before";
        _label->font = "Fonts/Before";
    }

    LocalizationManager* _manager = nullptr;
    engine::Label* _label = nullptr;
};

TEST_F(Lookups, LabelGetsTheTextAndTheLightOrRegularFont)
{
    _manager->SetLabelLocalization("Title", _label, false);
    EXPECT_EQ(_label->text, "안녕");
    EXPECT_EQ(_label->font, "Fonts/NanumSquareL");
    // The flag picks the face: false gives the light font, true the regular one, both from the
    // loaded language's row.
    _manager->SetLabelLocalization("Title", _label, true);
    EXPECT_EQ(_label->font, "Fonts/NanumSquareR");
}

TEST_F(Lookups, ReplaceChangesEveryOccurrenceEvenWhenTheNewValueHoldsTheOld)
{
    // Stars exists only in the English file, so the Korean table from SetUp has to be replaced
    // first.
    _manager->LoadScript(SystemLanguage::English);
    _manager->SetLabelLocalizationWithReplace("Stars", _label, "*", "[*]", true);
    // Replaced text must not be searched again: each inserted "[*]" holds another "*", and
    // rescanning it would never end.
    EXPECT_EQ(_label->text, "[*] and [*]");
    EXPECT_EQ(_label->font, "Fonts/Roboto-Regular_0");
    // An empty search string replaces nothing, and the text is set again from the table.
    _manager->SetLabelLocalizationWithReplace("Stars", _label, "", "x", true);
    EXPECT_EQ(_label->text, "* and *");
}

TEST_F(Lookups, MissingIdIsLoggedReturnsNoStringAndLeavesTheLabel)
{
    EXPECT_EQ(_manager->GetLocalizedString("Nope"), "");
    // A plain lookup and a label lookup log differently: here there is a full stop after "exist",
    // while the label form has none and adds the object's name, TitleLabel, to help find it in the
    // scene.
    EXPECT_TRUE(Logged(Log::Level::Error, "ID does not exist. : Nope"));

    _manager->SetLabelLocalization("Nope", _label, true);
    _manager->SetLabelLocalizationWithReplace("Nope", _label, "*", "1", false);
    EXPECT_EQ(_label->text, "before");
    EXPECT_EQ(_label->font, "Fonts/Before");
    EXPECT_TRUE(Logged(Log::Level::Error, "ID does not exist : Nope TitleLabel"));

    // A null label is reported with the id, not dereferenced.
    _manager->SetLabelLocalization("Title", nullptr, true);
    EXPECT_TRUE(Logged(Log::Level::Error, "no label for Title"));
}

// --- id rules, on the English file

class EnglishTable : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        // The landmark tiers are static and outlast a test, so they are filled only once per
        // process, whichever test comes first.
        if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
        _manager = &StartUp(SystemLanguage::English);
    }
    LocalizationManager* _manager = nullptr;
};

// Country names are looked up as "Country_" plus the enum number, which ties the order of the
// array to the enum: Egypt is 0 and Korea is 7.
TEST_F(EnglishTable, CountryAndDifficultyNamesFollowTheirIds)
{
    const char* const countries[] = {"Egypt", "USA", "China", "UK", "India", "Japan", "France", "Korea"};
    for (int32_t c = 0; c < World_Constans::COUNTRY_MAX_COUNT; ++c) {
        EXPECT_EQ(_manager->GetCountryName(static_cast<Country>(c)), countries[c]) << c;
    }
    // Every value but Expert and Master reads as Normal, AllClear included.
    const std::pair<int32_t, const char*> difficulties[] = {{0, "Normal"}, {1, "Normal"}, {2, "Expert"},
                                                            {3, "Master"}, {4, "Normal"}, {9, "Normal"}};
    for (const auto& [value, name] : difficulties) {
        EXPECT_EQ(_manager->GetDifficultyName(static_cast<Difficulty>(value)), name) << value;
    }
    // None is number 8, one past the last country, so its id is built as usual and simply not
    // found in the table.
    EXPECT_EQ(_manager->GetCountryName(Country::None), "");
    EXPECT_TRUE(Logged(Log::Level::Error, "ID does not exist. : Country_8"));
}

TEST_F(EnglishTable, BuildingNamesUseTheCountryKeyAndTwoDigitTiers)
{
    EXPECT_EQ(_manager->GetBuildingName(Country::Egypt, 12), "Pyramid of Djoser");
    EXPECT_EQ(_manager->GetBuildingName(Country::Korea, 7), "Bosingak Pavilion");
    EXPECT_EQ(_manager->GetBuildingName(Country::Egypt, 1), "Mud-Brick House");
    for (int32_t c = 0; c < World_Constans::COUNTRY_MAX_COUNT; ++c) {
        const auto country = static_cast<Country>(c);
        const int32_t top = World_Constans::GetCountryLandmarkTier(country, Difficulty::Master);
        for (int32_t tier = 1; tier <= top; ++tier) {
            EXPECT_NE(_manager->GetBuildingName(country, tier), "") << c << " tier " << tier;
        }
    }
    // Has to come before the lookups below, which log errors on purpose; AnyErrors sees the whole
    // log of the test.
    EXPECT_FALSE(AnyErrors());

    EXPECT_EQ(_manager->GetBuildingName(Country::None, 3), "");
    // -1 would index before the first building key, so it must be refused before an id is built.
    EXPECT_EQ(_manager->GetBuildingName(static_cast<Country>(-1), 3), "");
    EXPECT_TRUE(Logged(Log::Level::Error, "No building names for country -1"));
}

TEST_F(EnglishTable, EveryIdTheGameTextTablesBuildIsInEnglish)
{
    // Collects the absent ids instead of failing at the first, so one run lists all the gaps.
    std::vector<std::string> missing;
    for (const std::string& id : GameText::_difficultyKey) {
        if (!_manager->_scriptDictionary.contains(id)) missing.push_back(id);
    }
    // The files hold all 16 tiers of every country, above the Master landmark too.
    for (const std::string& key : GameText::_buildingKey) {
        for (int32_t tier = 1; tier <= 16; ++tier) {
            // Single digits are padded, so tier 7 ends in "07" and tier 12 in "12".
            const std::string id = key + (tier < 10 ? "0" : "") + std::to_string(tier);
            // Asks the dictionary itself, since GetLocalizedString returns an empty string both
            // for a missing id and for an entry with no text.
            if (!_manager->_scriptDictionary.contains(id)) missing.push_back(id);
        }
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
