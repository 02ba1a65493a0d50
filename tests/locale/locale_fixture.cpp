/*
 * Gives each localization test a known start and lets it swap the shipped language files for its
 * own. SetUp resets log, preferences and asset root; a test may then write language files, which
 * moves the root to a scratch folder, and must do so before it loads a language. TearDown shuts
 * the engine down, then drops the pinned language and the folder.
 */
#include "locale/locale_fixture.h"

#include <fstream>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/services/system_language.h"

void LocaleTest::SetUp()
{
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::PlayerPrefs::UseStore(nullptr);
    engine::Resources::SetRoot(BRICKMERE_BUILD_ASSETS);
}

void LocaleTest::TearDown()
{
    engine::Engine::Instance().Shutdown();
    engine::SystemLanguage::SetOverride(std::nullopt);
    engine::Resources::SetRoot(BRICKMERE_BUILD_ASSETS);
    if (!_scratch.empty()) std::filesystem::remove_all(_scratch);
}

LocalizationManager& LocaleTest::StartUp(int32_t deviceLanguage)
{
    engine::SystemLanguage::SetOverride(deviceLanguage);
    LocalizationManager* manager = LocalizationManager::GetSharedInstance();
    const int32_t current = manager->GetCurrentSystemLanguage();
    manager->LoadScript(current == engine::SystemLanguage::None ? engine::SystemLanguage::Current() : current);
    return *manager;
}

void LocaleTest::WriteLanguageFile(const std::string& code, std::string_view xml)
{
    // Only the first call in a test makes the folder and moves the root; later calls add files
    // beside the first, so "en" and "ko" can coexist.
    if (_scratch.empty()) {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            if (c == '/') c = '_';  // parameterized names
        }
        _scratch =
            std::filesystem::temp_directory_path() / ("brickmere-locale-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::create_directories(_scratch / "Language");
        engine::Resources::SetRoot(_scratch.string());
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // load. Binary mode keeps bytes such as \xFF and line ends unchanged.
    std::ofstream(_scratch / "Language" / ("BKMW_" + code + ".xml"), std::ios::binary) << xml;
}

bool LocaleTest::Logged(engine::Log::Level level, std::string_view fragment)
{
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LocaleTest::LoggedLine(engine::Log::Level level, std::string_view text)
{
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        if (line.level == level && line.text == text) return true;
    }
    return false;
}

// An empty fragment is found in any text, so one Error line since the last Clear is enough.
bool LocaleTest::AnyErrors() { return Logged(engine::Log::Level::Error, ""); }
