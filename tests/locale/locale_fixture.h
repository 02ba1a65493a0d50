#pragma once
// A clean localization state per test: in-memory preferences, the build's assets (or a scratch asset folder
// holding hand-written language files), a pinned device language and captured log lines.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "locale/localization_manager.h"

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Start-up as the game manager runs it: the stored language, else the device's.
    LocalizationManager& StartUp(int32_t deviceLanguage);

    // Switches resources to a scratch folder and writes "Language/BKMW_<code>.xml" there.
    void WriteLanguageFile(const std::string& code, std::string_view xml);

    static bool Logged(engine::Log::Level level, std::string_view fragment);
    static bool LoggedLine(engine::Log::Level level, std::string_view text);  // the whole line
    static bool AnyErrors();

private:
    std::filesystem::path _scratch;
};
