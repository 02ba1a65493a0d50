/*
 * Checks how a POSIX-style locale name becomes a language number, and which source supplies that
 * name. The first test calls FromLocale directly with a table of names. The second drives Current
 * through environment variables and the override; its fixture clears the variables beforehand and
 * puts them back afterwards, because both are state of the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/system_language.h"

using engine::SystemLanguage;

namespace {
struct LocaleCase {
    const char* locale;
    int32_t language;
};

TEST(SystemLanguage, LocaleNamesMapToLanguageNumbers)
{
    // The language part decides except for Chinese, where region or script picks the form: SG and
    // Hans give simplified, TW, HK and Hant traditional, and a bare zh the general number.
    // Encoding and modifier are ignored, as is letter case in FR_fr. Names that cannot be matched,
    // even an empty one, give English.
    const LocaleCase cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_SG.GB2312", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"zh.UTF-8", SystemLanguage::Chinese},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"pt_PT", SystemLanguage::Portuguese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"th_TH", SystemLanguage::Thai},
        {"de_DE@euro", SystemLanguage::German},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"FR_fr", SystemLanguage::French},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::English},
        {"_", SystemLanguage::English},
    };
    for (const LocaleCase& c : cases) EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.language) << c.locale;
}

// Saves and restores the locale variables around each test.
class SystemLanguageFromEnvironment : public ::testing::Test {
protected:
    // Listed from highest to lowest priority, the order the test below expects from Current.
    static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override
    {
        for (size_t i = 0; i < 3; ++i) {
            const char* value = std::getenv(NAMES[i]);
            // An optional keeps "unset" apart from "set but empty", so TearDown can restore either
            // state exactly.
            _saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(NAMES[i]);
        }
    }
    void TearDown() override
    {
        // A failed or finished test must not leave its override to decide the language for later
        // tests.
        SystemLanguage::SetOverride(std::nullopt);
        for (size_t i = 0; i < 3; ++i) {
            if (_saved[i]) {
                setenv(NAMES[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(NAMES[i]);
            }
        }
    }

    std::optional<std::string> _saved[3];
};

// Each step sets a stronger variable while the weaker ones stay set, so a changed result proves
// precedence and not mere presence.
TEST_F(SystemLanguageFromEnvironment, FirstSetVariableWinsAndTheOverrideWinsOverAll)
{
    EXPECT_EQ(SystemLanguage::Current(), SystemLanguage::English);
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Current(), SystemLanguage::Korean);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    EXPECT_EQ(SystemLanguage::Current(), SystemLanguage::French);
    setenv("LC_ALL", "", 1);  // set but empty: skipped
    EXPECT_EQ(SystemLanguage::Current(), SystemLanguage::French);
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(SystemLanguage::Current(), SystemLanguage::English);

    SystemLanguage::SetOverride(SystemLanguage::Thai);
    EXPECT_EQ(SystemLanguage::Current(), SystemLanguage::Thai);
    SystemLanguage::SetOverride(std::nullopt);
    // With the override gone LC_ALL decides again: "C" means English, although LANG still names
    // Korean.
    EXPECT_EQ(SystemLanguage::Current(), SystemLanguage::English);
}

}  // namespace
